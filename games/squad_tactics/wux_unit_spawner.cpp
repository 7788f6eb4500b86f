/*
 * Shop presses turn into budget changes here. Init hooks the spawner to the shop's two events; a
 * buy takes the price off bananas and lists the kind, a refund does the reverse, and both send the
 * new balance to the shop's display. SpawnUnit leaves the budget alone: it makes a unit from the
 * prefab and hands it to the unit manager.
 */
#include "games/squad_tactics/wux_unit_spawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_main_ui.h"
#include "games/squad_tactics/wux_squad_choose_ui.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_manager.h"

namespace {

WUX_SquadChooseUI& Shop() { return *WUX_GameController::Instance()->MainUI()->SquadChooseUI(); }

// Negating the smallest int32 overflows, which is undefined, so that value gives the largest one
// instead.
int32_t Negated(int32_t v) { return v == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : -v; }

}  // namespace

void WUX_UnitSpawner::Init() {
  WUX_SquadChooseUI& shop = Shop();
  shop.OnUnitUIPress.Add<&WUX_UnitSpawner::OnBuy>(this);
  shop.OnChosenPress.Add<&WUX_UnitSpawner::OnRefund>(this);
  chosenStats.clear();
}

void WUX_UnitSpawner::OnBuy(WUX_UnitStatsRef stats) {
  // A price equal to the balance still buys: 100 bananas and a cost of 100 leave 0.
  if (!stats || bananas < stats->bananaCost) return;
  WUX_SquadChooseUI& shop = Shop();
  // Refused before the budget moves: a kind bought with no slot to show it would be paid for and lost.
  if (!shop.HasFreeSlot()) return;
  bananas = engine::Mathf::AddSaturated(bananas, Negated(stats->bananaCost));
  shop.SetupBananasCount(bananas);
  shop.AddChosenUI(stats);
  chosenStats.push_back(std::move(stats));
}

void WUX_UnitSpawner::OnRefund(WUX_UnitStatsRef stats) {
  if (!stats) return;
  bananas = engine::Mathf::AddSaturated(bananas, stats->bananaCost);
  Shop().SetupBananasCount(bananas);
  // Pointers are compared and one entry goes, so a kind bought twice stays listed once after one
  // refund.
  if (auto at = std::find(chosenStats.begin(), chosenStats.end(), stats); at != chosenStats.end()) chosenStats.erase(at);
}

WUX_Unit* WUX_UnitSpawner::SpawnUnit(engine::Vector3 position, WUX_UnitStatsRef stat) {
  if (!prefab) return nullptr;
  WUX_Unit* unit = engine::InstantiateAs<WUX_Unit>(prefab, position, engine::Quaternion::identity(), parent.Get());
  // Without a stat the unit is returned uninitialised and the manager never hears of it.
  if (!unit || !stat) return unit;
  unit->Init(*stat);
  WUX_GameController::Instance()->UnitManager()->AddUnit(*unit);
  return unit;
}
