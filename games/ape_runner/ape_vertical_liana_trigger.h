#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

class ApePlayerController;

// A hanging rope that grabs the ape, swings it forward and lets it go after a moment with a speed boost.
class ApeVerticalLianaTrigger : public InteractibleTrigger {
 public:
  float maxRotateAngleBeforeJump = 45;
  float swinwingTime = 1;
  engine::AnimationCurve swingingEase = engine::AnimationCurve::Default();
  float deleyBeforeJumpOff = 0.2f;
  std::vector<engine::Ref<engine::Transform>> bones;
  engine::Ref<engine::Transform> playerHolder;
  engine::AnimationCurve playerBaseRotationCurve;
  engine::Ref<engine::Transform> joint;

  // The bone nearest the ape; the earlier one on equal distances.
  engine::Transform* GetNearestBone(const engine::Transform& player) const;

 protected:
  void Interact(engine::Collider& other) override;

 private:
  engine::Routine CatchAndRelease(ApePlayerController* ape, float delay);
};

}  // namespace Vinebrook
