#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/trail_renderer.h"

// The ball: waits kinematic at its spot under the camera rig, flies when a swipe kicks it, lets its contacts
// decide the kick (goal, target, miss, stopped), and goes back to its spot, handing the kick to the controller.
class SoccerBall : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Quaternion initialRotation;
  engine::Vector3 currentPosition;
  float force = 2;
  // At rest at its spot, ready to be kicked.
  bool bTargetReady = true;
  bool isCollided = false;
  bool isInAir = false;
  bool alreadyFail = false;
  engine::Ref<engine::TrailRenderer> trail;
  bool isWaiting = false;
  float maxWait = 0.45f;
  engine::AnimationCurve yCurve;
  engine::AnimationCurve moduloForce;

  // Kicks with the force along the ball's up axis after turning it `rotate` degrees about its own z axis, with
  // `forceRotate` degrees of curl. Nothing in the countdown or after the end.
  void Launch(float forceWithSwipe, float rotate, float forceRotate);
  // Back to the spot; the kick in flight (if any) is handed to the controller, once.
  void ResetToInitialState();
  void touchedWall();
  engine::Routine WaitBeforeReset(float time);
  void ChangeColor(engine::Color color);

  bool IsTriggered() const { return isTriggered_; }
  bool IsGoal() const { return isGoal_; }
  bool Bonus() const { return bonus_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collision& collision) override;

 private:
  // Resets only while kick `kick` is the one in play and not yet handed over: a late reset of a kick already
  // booked (a defender's fall ending after a goal) or of an earlier kick does nothing.
  void ResetKick(int64_t kick);
  // The scene's ball, for a defender's fall that ends after its kick.
  static void ResetKickOfTheBall(int64_t kick);
  engine::Routine WaitBeforeResetOf(float time, int64_t kick);
  engine::Routine InAirAgain();
  void Decided();

  engine::Vector3 startPosition_;
  engine::Quaternion startRotation_;
  engine::Ref<engine::Transform> spin_;
  bool isTriggered_ = false;
  bool bonus_ = false;
  bool isGoal_ = false;
  bool isStopped_ = false;
  float waitTime_ = 0;
  int64_t kick_ = 0;
  bool kickOpen_ = false;
  // Log lines are written here, so that a kick's lines allocate nothing once the first has been written.
  std::string line_;
};
