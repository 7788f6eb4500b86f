/*
 * Keeps the enemies in two lists, one searched by collider and one walked in order, and drives
 * them together with the hero. Add fills both lists and hooks Remove to the enemy's death, which
 * takes it out of both again. Init comes before any other Add, since it empties the lists.
 */
#include "games/arena_shooter/qex_swarm_controller.h"

#include <algorithm>

void QEX_SwarmController::Init() {
  enemiesColliderPairs.clear();
  enemies_.clear();
  // Room for the cap, the starting enemies and one more: a cap of 150 and 3 starters give 154, so
  // spawning within the cap does not reallocate. A negative cap counts as 0.
  const size_t room = static_cast<size_t>(std::max(maxEnemieCount, 0)) + startEnemies.size() + 1;
  enemiesColliderPairs.reserve(room);
  enemies_.reserve(room);
  for (auto& start : startEnemies)
    if (QEX_Character* enemy = start.Get())
      if (Add(*enemy)) enemy->OnDie.Add<&QEX_SwarmController::Remove>(this);
  if (QEX_Character* hero = player.Get()) hero->Init();
}

bool QEX_SwarmController::Add(QEX_Character& enemy) {
  const engine::Collider2D* key = enemy.Collider();
  for (auto& [collider, character] : enemiesColliderPairs)
    if (collider == key) return false;
  enemiesColliderPairs.emplace_back(key, &enemy);
  enemies_.emplace_back(&enemy);
  enemy.OnDie.Add<&QEX_SwarmController::Remove>(this);
  return true;
}

void QEX_SwarmController::Remove(QEX_Character* character) {
  if (!character || character == player.Get()) return;
  // Compared by raw pointer, so an entry still matches when its checked Get would give null.
  std::erase_if(enemiesColliderPairs, [character](const auto& p) { return p.second.RawUnchecked() == character; });
  std::erase_if(enemies_, [character](const engine::Ref<QEX_Character>& e) { return e.RawUnchecked() == character; });
}

bool QEX_SwarmController::TryFind(const engine::Collider2D* collider, QEX_Character*& character) const {
  character = nullptr;
  if (!collider) return false;
  for (const auto& [key, enemy] : enemiesColliderPairs)
    if (key == collider) {
      character = enemy.Get();
      // A registered collider whose enemy is gone gives false and a null result.
      return character != nullptr;
    }
  if (QEX_Character* hero = player.Get(); hero && hero->Collider() == collider) {
    character = hero;
    return true;
  }
  return false;
}

// By index, with the length read each time: a handler that removes an enemy (a death) makes the walk skip one
// for a step, never read past the end.
void QEX_SwarmController::DisableEnemiesTarget() {
  for (size_t i = 0; i < enemies_.size(); ++i)
    if (QEX_Character* enemy = enemies_[i].Get()) enemy->OnPlayerDie();
}

void QEX_SwarmController::DoUpdate() {
  for (size_t i = 0; i < enemies_.size(); ++i)
    if (QEX_Character* enemy = enemies_[i].Get()) enemy->DoUpdate();
  // The hero updates after the enemies, so it sees where they stand in this frame.
  if (QEX_Character* hero = player.Get()) hero->DoUpdate();
}

void QEX_SwarmController::DoFixedUpdate() {
  for (size_t i = 0; i < enemies_.size(); ++i)
    if (QEX_Character* enemy = enemies_[i].Get()) enemy->DoFixedUpdate();
  if (QEX_Character* hero = player.Get()) hero->DoFixedUpdate();
}
