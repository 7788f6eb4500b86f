#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

class ApePlayerController;

// A slide through a tower: the ape is carried along a fixed path, hidden inside, and let go before the path's
// end; jumps are refused meanwhile.
class ApeTowerSlideTrigger : public InteractibleTrigger {
 public:
  engine::Ref<engine::Transform> movePathHolder;
  engine::Ref<engine::Collider> slideMeshCollider;
  float slideTime = 2;
  float endSlideTime = 0.25f;
  engine::AnimationCurve slideEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float startSlideHideRenderersTime = 0.25f;
  float endSlideShowRenderersTime = 0.9f;
  std::vector<engine::Vector3> pathPoints;

  bool Sliding() const { return static_cast<bool>(ape); }
  // The point at a fraction of the path's length, from start through the path points.
  engine::Vector3 PathPoint(float fraction) const;

  void Update() override;

 protected:
  void Interact(engine::Collider& other) override;
  void InitInternal() override;

 private:
  void Release();

  // The running slide, stepped each frame: where it began, how long ago, what is still to come.
  engine::Ref<ApePlayerController> ape;
  engine::Ref<ApePlayerController> switched;
  engine::Vector3 start;
  float elapsed = 0;
  bool hidePending = false, showPending = false;
  uint8_t recordedConstraints = 0;
};

}  // namespace Vinebrook
