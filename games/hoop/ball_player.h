#pragma once
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "games/hoop/hoop_pay_table.h"

class ComboScript;

// The player's ball: waits at a spot on the baseline, flies when a swipe throws it, and after it lands fades out
// and comes back at a new spot. It also serves the single tutorial throw.
class BallPlayer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Vector3 initialPosition;
  engine::Vector3 currentPosition;
  engine::Quaternion initialRotation;
  float force = 2;
  bool bTargetReady = true;
  bool isCollided = false;
  engine::Prefab prefabParticle;
  engine::Ref<engine::Transform> parentBall;
  engine::Ref<engine::GameObject> currentParticule;
  engine::Ref<engine::GameObject> currentPowerParticule;
  bool firstTrigger = false;
  bool secondTrigger = false;
  bool alreadyShakeHoop = false;
  engine::Ref<engine::TrailRenderer> trail;

  void Launch(float forceWithSwipe, float rotate);
  void LaunchTuto(float forceWithSwipe, float rotate);
  bool IsInCombo() const;
  void InstantiatePrefab(EnumCombo type);
  void ActivatePowerTrail();
  void ResetToInitialState();
  void ResetToInitialPosition();
  void OnGround();

  engine::Routine ShowTrailFewSecond();
  engine::Routine PrepareParticle();
  engine::Routine PrepareReset();
  engine::Routine PrepareResetTuto();
  engine::Routine LaunchFirstShoot();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Throw(float forceWithSwipe, float rotate, bool tutorial);
  void ResetAt(float x);
  void SetAlpha(float a);
  engine::GameObject* MakeAura();
  void DestroyAuras();
  engine::Routine FadeOut();
};
