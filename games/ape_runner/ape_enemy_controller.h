#pragma once
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "toolkit/camera_shake_preset.h"
#include "toolkit/i_restorable.h"
#include "toolkit/ragdoll_body.h"

namespace Vinebrook {

class ApeEnemyAnimationController;
class ApeEnemyAttackTrigger;
class ApeEnemyBehaviour;
class ApePlayerController;

// An enemy on the track: it kills a running ape, and is knocked out by a sliding or invincible one. It stands
// again when its chunk comes back.
class ApeEnemyController : public engine::MonoBehaviour, public IRestorable {
 public:
  static constexpr const char* WallPunch = "WallPunch";

  engine::Ref<ApeEnemyBehaviour> enemyBehaviour;
  engine::Ref<ApeEnemyAnimationController> animationController;
  engine::Ref<RagdollBody> ragdollBody;
  engine::Ref<ApeEnemyAttackTrigger> enemyAttackTrigger;
  CameraShakePresetPtr deathPreset;
  engine::Vector3 initiallocalPosition;
  engine::Quaternion initialLocalRotation;

  void Awake() override;
  void Start() override;
  void OnEnable() override { Restore(); }
  void Restore() override;

 private:
  void OnPlayerEntered(ApePlayerController* ape);
};

}  // namespace Vinebrook
