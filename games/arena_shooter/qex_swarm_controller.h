#pragma once
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider_2d.h"
#include "games/arena_shooter/qex_character.h"

// The living enemies by collider, in the order they came, and the per-frame and per-step fan-out to them and the
// hero.
class QEX_SwarmController : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<QEX_Character>> startEnemies;
  engine::Ref<QEX_Character> player;
  int maxEnemieCount = 150;

  void Init();
  // False when the collider is already registered.
  bool Add(QEX_Character& enemy);
  bool TryFind(const engine::Collider2D* collider, QEX_Character*& character) const;
  void DisableEnemiesTarget();
  void DoUpdate();
  void DoFixedUpdate();

  // The registered enemies, oldest first.
  const std::vector<engine::Ref<QEX_Character>>& Enemies() const { return enemies_; }
  int Count() const { return static_cast<int>(enemies_.size()); }
  bool CanSpawn() const { return Count() < maxEnemieCount; }

 private:
  void Remove(QEX_Character* character);

  // Collider keys beside their enemies, in registration order; a list of at most the cap is scanned faster than
  // a map is kept up.
  std::vector<std::pair<const engine::Collider2D*, engine::Ref<QEX_Character>>> enemiesColliderPairs;
  std::vector<engine::Ref<QEX_Character>> enemies_;
};
