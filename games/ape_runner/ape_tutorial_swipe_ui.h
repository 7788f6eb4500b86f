#pragma once
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/text.h"
#include "toolkit/swipe_hand.h"

namespace Vinebrook {

// The hand hint: it sweeps up and down between the "slide" and "jump" labels, lighting the one it is near.
class ApeTutorialSwipeUI : public SwipeHand {
 public:
  // The hand shows at full strength unless the scene gives it a fade.
  ApeTutorialSwipeUI() { fadeCurve = engine::AnimationCurve::Constant(0, 1, 1); }

  int dir = 1;
  engine::Ref<engine::Text> jumpText;
  engine::Ref<engine::Text> slideText;
  engine::AnimationCurve visibilitieCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  void Update() override;
  // One frame of the sweep.
  void Step(float dt);
};

}  // namespace Vinebrook
