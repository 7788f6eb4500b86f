/*
 * Holds the alive flag that makes death happen once between two Init calls.
 */
#include "games/arena_shooter/qex_character.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

void QEX_Character::Init() { isAlive_ = true; }

void QEX_Character::Die() {
  if (!isAlive_) return;
  // Cleared before OnDie, so a listener that calls Die again returns at the check above.
  isAlive_ = false;
  OnDie.Invoke(this);
  if (IsAutoDeathDestroy) {
    gameObject.SetActive(false);
    engine::Destroy(gameObject, waitToDestroy);
  }
}

void QEX_Character::OnDestroy() { engine::Tweens::Kill(transform); }
