/*
 * Moves a shot along a fixed direction and reports its first valid hit through OnHit. Init starts
 * the lifetime and registers the shot with the projectiles controller, which moves it and handles
 * the hit; OnDestroy takes it off that list.
 */
#include "games/arena_shooter/qex_projectile.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_projectiles_controller.h"

void QEX_Projectile::Init(engine::Vector3 direction) {
  // Normalized so that the target's distance does not affect the speed: at speed 10, a step of
  // 0.02 seconds covers 0.2 units.
  moveDirection = direction.normalized();
  // A scaled delay: a frozen match neither moves nor ages its shots.
  engine::Destroy(gameObject, lifeTime);
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_ProjectilesController* projectiles = hub->QEX_ProjectilesController()) projectiles->Add(*this);
}

void QEX_Projectile::UpdateMovement() {
  transform.SetPosition(transform.Position() + moveDirection * speed * engine::Rt().time.FixedDeltaTime());
}

void QEX_Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (hit_ || !InteractLayer.Contains(other.gameObject.layer)) return;
  // Set before the event, so another trigger cannot deal the damage twice.
  hit_ = true;
  OnHit.Invoke(this, &other);
}

void QEX_Projectile::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_ProjectilesController* projectiles = hub->QEX_ProjectilesController()) projectiles->Remove(*this);
  // The scale tween started at launch may still be running on this transform.
  engine::Tweens::Kill(transform);
}
