/*
 * Both scores go through one helper that clamps at every step: 3 plus -5 gives 0, and a following
 * 4 gives 4.
 */
#include "games/slicer/ninja_score_controller.h"

#include <algorithm>

#include "engine/math/mathf.h"

int32_t AddClampedAtZero(int32_t score, int32_t value) {
  return std::max<int32_t>(0, engine::Mathf::AddSaturated(score, value));
}

void NinjaScoreController::AddScoreGhost(int32_t value) { ghostScore = AddClampedAtZero(ghostScore, value); }

void NinjaScoreController::AddScorePlayer(int32_t value) { score = AddClampedAtZero(score, value); }
