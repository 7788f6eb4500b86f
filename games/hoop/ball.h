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

// The opponent's ball: invisible while it waits, thrown on a computed arc through the hoop (a planned basket) or
// to a point beside it (a planned miss), then faded out and put back on its line.
class Ball : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> TargetObjectTF;
  engine::Ref<engine::Transform> TargetObjectTFFailRight;
  engine::Ref<engine::Transform> TargetObjectTFFailLeft;
  float TargetRadius = 0;
  float LaunchAngle = 0;
  float TargetHeightOffsetFromGround = 0;
  bool RandomizeHeightOffset = false;
  bool bTargetReady = true;
  engine::Prefab prefabParticle;
  engine::Ref<engine::Transform> parentBall;
  engine::Ref<engine::GameObject> currentParticule;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Vector3 initialPosition;
  engine::Vector3 currentPosition;
  engine::Quaternion initialRotation;
  bool isCollided = false;
  bool firstTrigger = false;
  bool secondTrigger = false;
  bool alreadyShakeHoop = false;
  engine::Ref<engine::TrailRenderer> trail;
  float rightTarget = -0.0045f;
  float leftTarget = 0.0045f;
  engine::Ref<ComboScript> cScript;

  // Throw a planned basket / a planned miss. False, with the ball left waiting, when the arc has no real speed.
  bool Launch();
  bool LaunchFail();
  void OnGround();
  void ResetToInitialState(bool destroyParticle);
  bool IsInCombo() const;
  float GetPlatformOffset() const;
  static float CalculateAngle(engine::Vector3 start, engine::Vector3 end);
  void InstantiatePrefab(EnumCombo type);

  engine::Routine PrepareToShow();
  engine::Routine PrepareReset();
  engine::Routine PrepareParticle();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool Throw(engine::Vector3 aim, float aimHeight);
  void SetAlpha(float a);
  void SetAuraAlpha(float a);
};
