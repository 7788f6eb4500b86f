/*
 * Fills a collision record as seen from one side: the plain fields describe the other collider,
 * and those prefixed with other describe its own. Ray hits look up body and transform on demand,
 * giving null once their collider is gone.
 */
#include "engine/physics2d/collision_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

namespace engine {

Collision2D::Collision2D(Collider2D& other, Collider2D& own)
    : collider(other),
      otherCollider(own),
      rigidbody(other.AttachedRigidbody()),
      otherRigidbody(own.AttachedRigidbody()),
      gameObject(other.gameObject),
      transform(other.transform) {}

Rigidbody2D* RaycastHit2D::Rigidbody() const {
  Collider2D* c = collider.Get();
  return c ? c->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::GetTransform() const {
  Collider2D* c = collider.Get();
  return c ? &c->transform : nullptr;
}

}  // namespace engine
