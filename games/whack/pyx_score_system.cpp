/*
 * Turns hits into points for the player and plays the ghost beside them. Hole events reach OnHit,
 * which raises the combo, adds the points and announces the new total. The ghost runs in its own
 * routine with its own combo and score, and shares the points formula with the player.
 */
#include "games/whack/pyx_score_system.h"

#include <algorithm>

#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/whack/pyx_difficulty_controller.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_dog_manager.h"
#include "games/whack/pyx_game_controller.h"

void PYX_ScoreSystem::Init() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_DogManager* dogs = hub ? hub->DogManager() : nullptr;
  if (!dogs) return;
  for (const auto& ref : dogs->Dogs())
    if (PYX_Dog* hole = ref.Get()) {
      hole->OnDogPress.Add<&PYX_ScoreSystem::OnHit>(this);
      hole->OnDamageDogPressWithPower.Add<&PYX_ScoreSystem::OnHit>(this);
    }
}

// With bounds 1 and 5, a combo of 0 counts as 1 and a combo of 8 as 5.
int32_t PYX_ScoreSystem::Multiplier(int32_t combo) const {
  return engine::Mathf::Clamp(combo, minMaxCombo.x, minMaxCombo.y);
}

int32_t PYX_ScoreSystem::Points(int32_t combo) const {
  // Multiplied in 64 bits, so a large product is clamped to the int32_t range instead of
  // overflowing.
  const int64_t points = static_cast<int64_t>(scorePerDog) * Multiplier(combo);
  return static_cast<int32_t>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX));
}

void PYX_ScoreSystem::OnHit(PYX_Dog* hole) {
  // Raised before the points are worked out, so the first hit after a reset counts with a combo of
  // 1.
  currentCombo = engine::Mathf::AddSaturated(currentCombo, 1);
  const int32_t points = Points(currentCombo);
  score = engine::Mathf::AddSaturated(score, points);
  if (PYX_HammerEffect* hammer = hole ? hole->hammerEffect.Get() : nullptr)
    hammer->ApplyScoreTextEffect(hole->CurrentObjectIndex(), points);
  OnScoreAdded.Invoke(score);
}

void PYX_ScoreSystem::StartEnemieScore() { StartCoroutine(EnemieScoreRoutine()); }

engine::Routine PYX_ScoreSystem::EnemieScoreRoutine() {
  enemieCombo_ = 0;
  for (;;) {
    PYX_GameController* hub = PYX_GameController::Instance();
    PYX_DifficultyController* difficulty = hub ? hub->DifficultyController() : nullptr;
    const float chance = difficulty ? difficulty->multiSpawnChance : 1;
    if (engine::Rt().random.Value() < chance && difficulty)
      co_await engine::WaitForSeconds(difficulty->GetEnemieWaitTime(enemieScore, enemieCombo_));
    else
      co_await engine::NextFrame();
    enemieCombo_ = engine::Mathf::AddSaturated(enemieCombo_, 1);
    if (engine::Rt().random.Value() < enemieChanceToResetCombo) {
      enemieScore = engine::Mathf::AddSaturated(enemieScore, Points(enemieCombo_));
      // In this order: a negative target (an unreadable one) becomes the ghost's score at its first hit.
      if (enemieScore < 0) enemieScore = 0;
      const SDKController* sdk = SDKController::Instance();
      const int32_t target = sdk ? sdk->targetScore : 0;
      // At 95 with a target of 100, a hit worth 10 leaves the ghost at 100, and later hits keep it
      // there.
      if (enemieScore > target) enemieScore = target;
    } else {
      enemieCombo_ = 0;
    }
    OnEnemieScoreAdded.Invoke(enemieScore);
  }
}
