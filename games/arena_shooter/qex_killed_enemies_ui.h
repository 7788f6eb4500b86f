#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_killed_enemy_part_ui.h"

class QEX_Character;

// The kill panel: a part per enemy kind, in the table's order.
class QEX_KilledEnemiesUI : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<QEX_KilledEnemyPartUI>> killedEnemyParts;

  void Start() override;
  void Init();
  void OnDestroy() override;
  // The editor step: the parts among the children.
  void Validate();

 private:
  void EnemyKilled(const std::string& enemyType, int count, QEX_Character* enemieKilled);
  std::unordered_map<std::string, engine::Ref<QEX_KilledEnemyPartUI>> parts_;
};
