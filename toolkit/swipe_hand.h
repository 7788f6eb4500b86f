#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/image.h"

// A tutorial's hand that shows the swipe: it slides from minY up a third of the screen, fading by its curve, again
// and again.
class SwipeHand : public engine::MonoBehaviour {
 public:
  float minY = 0;
  float maxY = 0;
  float currentX = 0;
  float currentY = 0;
  float timeElapse = 0;
  engine::AnimationCurve fadeCurve;
  engine::Ref<engine::Image> image;
  float speed = 0.22f;

  void Start() override;
  void Update() override;
};
