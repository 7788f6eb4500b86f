/*
 * Shows a kill count for each enemy kind by pairing the tracker's unique enemies with the panel's
 * parts, position by position. Start builds the lookup by enemy name and then subscribes to the
 * tracker, whose kill events find their part by that name. Validate gathers the parts beforehand,
 * since Init works from that list and does not search the children itself.
 */
#include "games/arena_shooter/qex_killed_enemies_ui.h"

#include <algorithm>
#include <charconv>

#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"

void QEX_KilledEnemiesUI::Validate() {
  killedEnemyParts.clear();
  for (QEX_KilledEnemyPartUI* part : GetComponentsInChildren<QEX_KilledEnemyPartUI>(true)) killedEnemyParts.emplace_back(part);
}

void QEX_KilledEnemiesUI::Start() {
  Init();
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_KilledEnemiesTracker* tracker = hub->KilledEnemiesTracker())
      tracker->OnEnemyKilled.Add<&QEX_KilledEnemiesUI::EnemyKilled>(this);
}

void QEX_KilledEnemiesUI::Init() {
  // Starting from an empty map lets a repeated call rebuild the pairing; the subscription is made
  // in Start, so it is not added again here.
  parts_.clear();
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_KilledEnemiesTracker* tracker = hub ? hub->KilledEnemiesTracker() : nullptr;
  if (!tracker) return;
  const auto& kinds = tracker->UniqueEnemies();
  // A panel with fewer parts than kinds shows the first ones.
  const size_t n = std::min(kinds.size(), killedEnemyParts.size());
  for (size_t i = 0; i < n; ++i) {
    QEX_KilledEnemyPartUI* part = killedEnemyParts[i].Get();
    // A gap skips its slot without shifting the others, so kind 2 still belongs to part 2 when
    // kind 1 has no enemy.
    if (!part || !kinds[i].enemy) continue;
    parts_[kinds[i].enemy->Name()] = part;
    part->Init(kinds[i].sprite);
  }
}

void QEX_KilledEnemiesUI::EnemyKilled(const std::string& enemyType, int count, QEX_Character*) {
  auto it = parts_.find(enemyType);
  QEX_KilledEnemyPartUI* part = it == parts_.end() ? nullptr : it->second.Get();
  // A kind without a part, such as the fourth kind on a panel of three, is ignored.
  if (!part) return;
  // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
  // length comes from the end pointer.
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, count);
  part->UpdateText(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

void QEX_KilledEnemiesUI::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_KilledEnemiesTracker* tracker = hub->KilledEnemiesTracker())
      tracker->OnEnemyKilled.Remove<&QEX_KilledEnemiesUI::EnemyKilled>(this);
}
