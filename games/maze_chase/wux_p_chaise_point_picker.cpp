/*
 * Picks flee points for an enemy and signals when its chase begins. Init subscribes to the board's
 * pickups and borrows the grid's flee list; pickups then reach OnPickup, from which a subclass can
 * call UpdateChaseMode. GetRunPoint moves points between the shared list and this picker's banned
 * list, so one picker's choice changes what the others can find.
 */
#include "games/maze_chase/wux_p_chaise_point_picker.h"

#include <algorithm>

#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_grid.h"
#include "games/maze_chase/wux_p_player_controller.h"

namespace {
// Matches by equality and removes one entry at most, so a duplicate point keeps its other copies.
void RemoveFirst(std::vector<engine::Vector3>& list, engine::Vector3 point) {
  auto it = std::find(list.begin(), list.end(), point);
  if (it != list.end()) list.erase(it);
}
}  // namespace

void WUX_P_ChaisePointPicker::Init() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  if (WUX_P_CollectableManager* board = hub ? hub->CollectableManager() : nullptr)
    pickups_.Add(*board, board->OnEnabledCollectableChanged, [this] { OnPickup(); });
  bannedPoints.clear();
  runPoints = nullptr;
  if (WUX_P_Grid* grid = hub ? hub->Grid() : nullptr) runPoints = &grid->runPoints;
  // Every flee point can end up banned here: room for all of them now keeps later frames from allocating.
  if (runPoints) bannedPoints.reserve(runPoints->size());
}

void WUX_P_ChaisePointPicker::UpdateChaseMode(bool condition) {
  // The event goes out before the new value is stored, so listeners still see the chase mode as
  // off. A false condition turns the mode off without an event.
  if (!IsChaceModeActive() && condition) OnChaseModeActive.Invoke();
  SetIsChaceModeActive(condition);
}

// Returns the shared point farthest from the reference that is at least minDistanseToChoose from
// the enemy. If none is left, the first banned point is used, and the enemy's own position only
// when that list is empty too.
engine::Vector3 WUX_P_ChaisePointPicker::GetRunPoint(std::optional<engine::Vector3> defaultLookoutPoint) {
  const engine::Vector3 self = transform.Position();
  const engine::Vector3 from = defaultLookoutPoint ? *defaultLookoutPoint : HeroPosition();
  auto nearerTo = [from](const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Distance(a, from) < engine::Vector3::Distance(b, from);
  };
  std::sort(bannedPoints.begin(), bannedPoints.end(), nearerTo);
  if (runPoints) {
    std::vector<engine::Vector3>& shared = *runPoints;
    // The two banned points nearest the hero are kept; the others come back once the enemy is far from them.
    for (int32_t i = static_cast<int32_t>(bannedPoints.size()) - 1; i >= minCountInBanned; --i) {
      // The loop runs backwards because removing a point shifts the ones after it, and those have
      // been checked already. With three banned points only index 2 can be given back.
      const engine::Vector3 point = bannedPoints[static_cast<size_t>(i)];
      if (engine::Vector3::Distance(point, self) > minDistanseToForigivePoint) {
        shared.push_back(point);
        RemoveFirst(bannedPoints, point);
      }
    }
    // The swapped arguments sort farthest first. For points 4, 9 and 15 away from the reference,
    // 15 is tried first; if the enemy is within 2 of it, it is banned and 9 comes next.
    std::sort(shared.begin(), shared.end(), [&](const engine::Vector3& a, const engine::Vector3& b) {
      return nearerTo(b, a);
    });
    while (!shared.empty()) {
      const engine::Vector3 point = shared.front();
      if (engine::Vector3::Distance(point, self) >= minDistanseToChoose) return point;
      bannedPoints.push_back(point);
      RemoveFirst(shared, point);
    }
  }
  // No flee point left to this picker: it stays where it is.
  return bannedPoints.empty() ? self : bannedPoints.front();
}

engine::Vector3 WUX_P_ChaisePointPicker::HeroPosition() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  return hero ? hero->transform.Position() : engine::Vector3{};
}

engine::Vector3 WUX_P_ChaisePointPicker::HeroDirection() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  return hero ? hero->MoveDirection() : engine::Vector3{};
}

// Returns 0 when there is no board, so callers must not divide by it unchecked.
int32_t WUX_P_ChaisePointPicker::FullBoard() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_CollectableManager* board = hub ? hub->CollectableManager() : nullptr;
  return board ? board->ActiveOnRoundStart() : 0;
}
