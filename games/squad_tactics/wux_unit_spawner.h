#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "games/squad_tactics/wux_unit_stats.h"

class WUX_Unit;

// Keeps the banana budget and the kinds bought in the shop.
class WUX_UnitSpawner : public engine::MonoBehaviour {
 public:
  // A unit's template, and where spawned units go.
  engine::Prefab prefab;
  engine::Ref<engine::Transform> parent;
  int32_t bananas = 100;
  // The kinds bought, in buying order.
  std::vector<WUX_UnitStatsRef> chosenStats;

  void Init();
  // A unit of the kind at the position, on the board.
  WUX_Unit* SpawnUnit(engine::Vector3 position, WUX_UnitStatsRef stat);
  // The chosen squad does not reach the board yet.
  void SpawnAll() {}

 private:
  void OnBuy(WUX_UnitStatsRef stats);
  void OnRefund(WUX_UnitStatsRef stats);
};
