/*
 * Kills an ape that touches the spike or, if the ape is invincible, frees the spike's body and
 * throws it off with a random push and spin. InitInternal records the body's local pose, and
 * Restore brings back that pose and the standing drag and makes the body kinematic again.
 */
#include "games/ape_runner/ape_obstacle_spike.h"

#include "engine/core/runtime.h"
#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

namespace {
constexpr float kStandingDrag = 2, kFlyingDrag = 0.05f;
}

void ApeObstacleSpike::InitInternal() {
  if (!myRidigbody) myRidigbody = GetComponentInChildren<engine::Rigidbody>(true);
  engine::Rigidbody* body = myRidigbody.Get();
  if (!body) return;
  body->SetDrag(kStandingDrag);
  body->SetAngularDrag(kStandingDrag);
  initialLocalPosition = body->transform.LocalPosition();
  initialLocalRotation = body->transform.LocalRotation();
}

void ApeObstacleSpike::Interact(engine::Collider& other) {
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (!ape) return;
  if (ape->Invincible())
    Break();
  else
    ape->Die();
}

void ApeObstacleSpike::Break() {
  if (engine::Rigidbody* body = myRidigbody.Get()) {
    // The flight is a cosmetic: it draws from the cosmetic stream, so it never shifts the match.
    engine::Random& random = engine::Rt().cosmeticRandom;
    // Comes before the pushes, because forces do not move a kinematic body.
    body->SetIsKinematic(false);
    body->SetDrag(kFlyingDrag);
    body->SetAngularDrag(kFlyingDrag);
    const float r1 = random.Range(pushForceMinMax.x, pushForceMinMax.y);
    const float r2 = random.Range(pushForceMinMax.x, pushForceMinMax.y);
    // The direction is not normalised: the default (0, 1, -1) is about 1.41 long, so a draw of 10
    // gives an impulse of about 14.1.
    body->AddForce(pushDirection * r1, engine::ForceMode::Impulse);
    body->AddTorque(random.InsideUnitSphere() * r2, engine::ForceMode::Impulse);
  }
  // Listeners hear of the break even when there is no body to throw.
  CallOnInteractedEvent();
}

void ApeObstacleSpike::Restore() {
  InteractibleTrigger::Restore();
  engine::Rigidbody* body = myRidigbody.Get();
  if (!body) return;
  body->SetDrag(kStandingDrag);
  body->SetAngularDrag(kStandingDrag);
  body->transform.SetLocalPosition(initialLocalPosition);
  body->transform.SetLocalRotation(initialLocalRotation);
  body->SetVelocity({});
  body->SetAngularVelocity({});
  body->SetIsKinematic(true);
}

}  // namespace Vinebrook
