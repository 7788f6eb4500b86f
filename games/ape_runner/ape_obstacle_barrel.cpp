/*
 * Bursts on contact with the ape, throws nearby bodies outward and then settles the ape's fate.
 */
#include "games/ape_runner/ape_obstacle_barrel.h"

#include <span>

#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "games/ape_runner/ape_constants.h"
#include "games/ape_runner/ape_player_controller.h"
#include "toolkit/camera_shaker.h"

namespace Vinebrook {

// An invincible ape sets the barrel off too; it just survives.
void ApeObstacleBarrel::Interact(engine::Collider& other) {
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (!ape) return;
  Explode();
  if (!ape->Invincible()) ape->Die();
}

void ApeObstacleBarrel::Explode() {
  // The pieces are switched on before the search below, so that they can be found and thrown as
  // well.
  ShowFractured();
  if (cameraShakePreset) CS::Shake(cameraShakePreset);
  const engine::Vector3 at = transform.Position();
  if (barrelExplodePrefab) engine::Instantiate(barrelExplodePrefab, at, engine::Quaternion::identity());
  // The fixed buffer avoids an allocation and limits one blast to 32 colliders.
  const int n = engine::Physics::OverlapSphereNonAlloc(at, explosionRadius, std::span<engine::Collider*>(inReach));
  for (int i = 0; i < n; ++i) {
    engine::Collider* c = inReach[static_cast<size_t>(i)];
    if (!c || c->CompareTag(ObjectTags::Player)) continue;
    if (engine::Rigidbody* body = c->AttachedRigidbody())
      body->AddExplosionForce(explsionForce, at, explosionRadius, 0, engine::ForceMode::Impulse);
  }
  CallOnInteractedEvent();
}

}  // namespace Vinebrook
