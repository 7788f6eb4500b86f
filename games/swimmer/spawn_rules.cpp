/*
 * Turns a random draw into a pipe difficulty and a pipe count into a pace. Nothing is stored here:
 * the caller passes the last pace in and keeps the result.
 */
#include "games/swimmer/spawn_rules.h"

#include <cmath>

PipeDifficulty PipeDifficultyFromDraw(float draw) {
  const int k = static_cast<int>(std::nearbyint(draw)) - 1;
  if (k == 2) return PipeDifficulty::Hard;
  if (k == 1) return PipeDifficulty::Medium;
  return PipeDifficulty::Easy;
}

SpawnPace PaceAfterSpawn(int32_t n, const SpawnTuning& tuning, SpawnPace current) {
  if (n > kLastPacedPipe) return current;
  const int32_t per = tuning.targetAcceleration;
  if (per != 0 && n % per == 0) ++current.step;
  if (current.step >= 1 && per != 0) {
    // Grows with each pipe, not each step: with per 20, pipe 30 gives 0.5, so speed 4.5 and
    // interval 1.7 - 0.35 = 1.35.
    const float e = static_cast<float>(n) / static_cast<float>(per) - 1.0f;
    current.speed = tuning.defaultSpeed + e * tuning.addSpeed;
    const float interval = tuning.defaultInterval - e * tuning.lessTimeToSpawn;
    if (interval > 0) current.interval = interval;
  }
  return current;
}
