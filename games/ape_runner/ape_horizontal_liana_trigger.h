#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

namespace Vinebrook {

// A sagging rope over the track: the ape that reaches it hangs below it and slides along its curve while it keeps
// running. Overlapping lianas keep the hang until the ape leaves the last of them.
class ApeHorizontalLianaTrigger : public engine::MonoBehaviour {
 public:
  // From the ape's horizontal distance to the liana's centre to its height above the liana's origin.
  engine::AnimationCurve swingingCurve;

  // How many liana triggers the ape is inside, shared by every horizontal liana.
  static int& swingingCount();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Vinebrook
