#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// The tutorial's hand: sweeps back and forth across a small box while the tutorial shows.
class NinjaTutoScript : public engine::MonoBehaviour {
 public:
  float timeElapsed = 0;
  engine::AnimationCurve acMouve, acRotate;
  engine::Ref<engine::Image> iTuto;
  float minX = 0, minY = 0, currentY = 0, currentX = 0, maxX = 0, maxY = 0;
  float speed = 4;
  bool isReverted = false;

  void Start() override;
  void Update() override;
};
