#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"
#include "toolkit/i_restorable.h"

namespace Vinebrook {

class ApeObstacleBarrel;
class ApeActivateMovingBarrelTrigger;

// A barrel that rolls toward the ape once the ape crosses its activate trigger, and stops when it explodes.
class ApeObstacleMovingBarrel : public engine::MonoBehaviour, public IRestorable {
 public:
  static constexpr const char* BarrelBoom = "BarrelBoom";

  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<ApeObstacleBarrel> barrelExplodeTrigger;
  engine::Ref<ApeActivateMovingBarrelTrigger> activateTrigger;
  float moveSpeed = 3;
  engine::Ref<engine::Transform> highlightCube;
  bool moving = false;
  engine::Vector3 initialLocalPosition;
  engine::Quaternion initialLocalRotation;

  void Awake() override;
  void OnEnable() override { Restore(); }
  void Start() override;
  void FixedUpdate() override;
  void Restore() override;

 private:
  void OnActivated() { moving = true; }
  void OnExploded();
};

}  // namespace Vinebrook
