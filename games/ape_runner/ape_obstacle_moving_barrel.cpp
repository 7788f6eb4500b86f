/*
 * Drives a rigidbody along negative X between two events: the activate trigger sets the moving
 * flag, the barrel's explosion clears it, and FixedUpdate rewrites the velocity while it is set.
 * Awake records the local pose that Restore puts back; OnEnable restores too, so the pose has to
 * be recorded before that.
 */
#include "games/ape_runner/ape_obstacle_moving_barrel.h"

#include "games/ape_runner/ape_activate_moving_barrel_trigger.h"
#include "games/ape_runner/ape_obstacle_barrel.h"
#include "toolkit/audio_manager.h"

namespace Vinebrook {

void ApeObstacleMovingBarrel::Awake() {
  initialLocalPosition = transform.LocalPosition();
  initialLocalRotation = transform.LocalRotation();
}

void ApeObstacleMovingBarrel::Start() {
  if (ApeActivateMovingBarrelTrigger* activate = activateTrigger.Get())
    activate->OnInteracted.Add<&ApeObstacleMovingBarrel::OnActivated>(this);
  if (ApeObstacleBarrel* barrel = barrelExplodeTrigger.Get())
    barrel->OnInteracted.Add<&ApeObstacleMovingBarrel::OnExploded>(this);
}

void ApeObstacleMovingBarrel::OnExploded() {
  moving = false;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(BarrelBoom);
}

void ApeObstacleMovingBarrel::Restore() {
  moving = false;
  if (engine::Rigidbody* body = myRigidbody.Get()) {
    // Speed left over from the roll would carry the barrel away from the restored pose.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  transform.SetLocalPosition(initialLocalPosition);
  transform.SetLocalRotation(initialLocalRotation);
}

void ApeObstacleMovingBarrel::FixedUpdate() {
  // Runs before the moving check, so the highlight keeps its world rotation whether the barrel
  // rolls or rests.
  if (engine::Transform* cube = highlightCube.Get()) cube->SetRotation(engine::Quaternion::identity());
  if (!moving) return;
  if (engine::Rigidbody* body = myRigidbody.Get()) body->SetVelocity({-moveSpeed, 0, 0});
}

}  // namespace Vinebrook
