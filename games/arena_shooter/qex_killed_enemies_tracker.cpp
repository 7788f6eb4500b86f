/*
 * Turns enemy deaths into counts, score and a kill event, with the object's name as the key for
 * its kind. Init builds the lookup tables from the configured kinds, Register hooks a spawned
 * enemy's death, and the death handler does the rest and unhooks it. A spawned enemy must
 * therefore carry the same name as its template.
 */
#include "games/arena_shooter/qex_killed_enemies_tracker.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/arena_shooter/qex_character.h"
#include "games/arena_shooter/qex_character_damage_displayer.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_score_controller.h"

void QEX_KilledEnemiesTracker::Init() {
  killedEnemiesDict.clear();
  uniqueEnemyPair.clear();
  for (const UniqueEnemyData& kind : uniqueEnemies) {
    if (!kind.enemy) continue;
    killedEnemiesDict[kind.enemy->Name()] = 0;
    // Points into uniqueEnemies, so that list must not change after Init without running it again.
    uniqueEnemyPair[kind.enemy->Name()] = &kind;
  }
}

int QEX_KilledEnemiesTracker::Kills(const std::string& kind) const {
  auto it = killedEnemiesDict.find(kind);
  return it == killedEnemiesDict.end() ? 0 : it->second;
}

void QEX_KilledEnemiesTracker::Register(QEX_Character& enemy) {
  enemy.OnDie.Add<&QEX_KilledEnemiesTracker::Enemy_OnDie>(this);
  ++enemieCount_;
}

void QEX_KilledEnemiesTracker::UnRegister(QEX_Character& enemy) {
  enemy.OnDie.Remove<&QEX_KilledEnemiesTracker::Enemy_OnDie>(this);
  --enemieCount_;
}

const UniqueEnemyData* QEX_KilledEnemiesTracker::GetEnemie(const QEX_Character& enemy) const {
  auto it = uniqueEnemyPair.find(std::string(enemy.gameObject.name));
  return it == uniqueEnemyPair.end() ? nullptr : it->second;
}

void QEX_KilledEnemiesTracker::Enemy_OnDie(QEX_Character* enemy) {
  if (!enemy) return;
  const std::string kind(enemy->gameObject.name);
  auto count = killedEnemiesDict.find(kind);
  const UniqueEnemyData* data = GetEnemie(*enemy);
  // An unknown kind gets no score, count or kill event, and so no pickup, but is still
  // unregistered to keep the live count right.
  if (count == killedEnemiesDict.end() || !data) {
    // Every spawnable template must be in the kinds table.
    engine::Debug::LogError("QEX_KilledEnemiesTracker: '" + kind + "' is not an enemy kind of the table");
    UnRegister(*enemy);
    return;
  }
  const int n = count->second;
  const int32_t points = data->scrore;
  if (points != 0)
    if (QEX_GameController* hub = QEX_GameController::Instance())
      if (QEX_ScoreController* score = hub->ScoreController()) score->AddScore(points);
  // Stored before the event goes out, so a listener that asks Kills gets the same number it was
  // passed.
  count->second = n + 1;
  StartCoroutine(ShowScoreLater(enemy, points));
  OnEnemyKilled.Invoke(kind, n + 1, enemy);
  // Comes after the event, so listeners still see the dead enemy included in EnemieCount.
  UnRegister(*enemy);
}

// Takes a Ref because the enemy may be destroyed during the wait, and a plain pointer could not
// tell.
engine::Routine QEX_KilledEnemiesTracker::ShowScoreLater(engine::Ref<QEX_Character> enemy, int32_t points) {
  co_await engine::WaitForSeconds(showScoreOffcet);
  // A body hidden and destroyed at death has no text.
  QEX_Character* dead = enemy.Get();
  if (!dead) co_return;
  if (QEX_CharacterDamageDisplayer* displayer = dead->CharacterDamageDisplayer()) {
    // Room for the plus sign and the longest 32-bit number, 11 characters; 50 points become "+50".
    char buf[16] = {'+'};
    auto r = std::to_chars(buf + 1, buf + sizeof buf, points);
    displayer->ShowScoreText(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  }
}
