#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vinebrook {

// The hand hint: it sweeps up and down between the "slide" and "jump" labels, lighting the one it is near.
class ApeTutorialSwipeUI : public engine::MonoBehaviour {
 public:
  float minY = 0;
  float maxY = 0;
  float currentX = 0;
  float currentY = 0;
  // The sweep's phase in [0, 1).
  float timeElapse = 0;
  engine::AnimationCurve fadeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  engine::Ref<engine::Image> image;
  float speed = 0.22f;
  int dir = 1;
  engine::Ref<engine::Text> jumpText;
  engine::Ref<engine::Text> slideText;
  engine::AnimationCurve visibilitieCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Start() override;
  void Update() override;
  // One frame of the sweep.
  void Step(float dt);
};

}  // namespace Vinebrook
