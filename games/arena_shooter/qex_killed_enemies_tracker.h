#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "games/arena_shooter/unique_enemy_data.h"

class QEX_Character;

// (enemyType, count, enemieKilled)
using EnemyKilledHandler = engine::Event<const std::string&, int, QEX_Character*>;

// Counts kills by kind, pays each kind's points into the hero's score, floats them over the dead enemy, and
// announces every kill.
class QEX_KilledEnemiesTracker : public engine::MonoBehaviour {
 public:
  std::vector<UniqueEnemyData> uniqueEnemies;
  float showScoreOffcet = 0.25f;
  EnemyKilledHandler OnEnemyKilled;

  const std::vector<UniqueEnemyData>& UniqueEnemies() const { return uniqueEnemies; }
  int EnemieCount() const { return enemieCount_; }
  // Kills of a kind so far; 0 for a kind not in the table.
  int Kills(const std::string& kind) const;

  void Init();
  void Register(QEX_Character& enemy);
  void UnRegister(QEX_Character& enemy);
  // The record of the enemy's kind, or null when the table lacks it.
  const UniqueEnemyData* GetEnemie(const QEX_Character& enemy) const;

 private:
  void Enemy_OnDie(QEX_Character* enemy);
  engine::Routine ShowScoreLater(engine::Ref<QEX_Character> enemy, int32_t points);

  std::unordered_map<std::string, int> killedEnemiesDict;
  std::unordered_map<std::string, const UniqueEnemyData*> uniqueEnemyPair;
  int enemieCount_ = 0;
};
