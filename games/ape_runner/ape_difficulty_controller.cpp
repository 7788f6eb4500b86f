/*
 * Recomputes the game's time scale whenever the tracker reports a new distance, always from the
 * total distance, so no rounding error builds up.
 */
#include "games/ape_runner/ape_difficulty_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/ape_runner/ape_travelled_distance_tracker.h"

namespace Vinebrook {

void ApeDifficultyController::Start() {
  if (ApeTravelledDistanceTracker* tracker = ApeTravelledDistanceTracker::Instance())
    tracker->OnDistanceTraveledChanged.Add<&ApeDifficultyController::OnDistance>(this);
}

float ApeDifficultyController::TimeScaleFor(int distance) const {
  const float scale = 1 + timeIncrementor * static_cast<float>(distance);
  // With timeIncrementor 0.001 and a ceiling of 2, distance 500 gives 1.5 and distance 3000 gives
  // 2. The inner max keeps the ceiling at 1 or more, so the clamp's bounds stay in order.
  return std::clamp(scale, 0.0f, std::max(1.0f, maxTimeScale));
}

void ApeDifficultyController::OnDistance() {
  const ApeTravelledDistanceTracker* tracker = ApeTravelledDistanceTracker::Instance();
  currentTimeScale = TimeScaleFor(tracker ? tracker->DistanceTravelled() : 0);
  engine::Rt().time.SetTimeScale(currentTimeScale);
}

}  // namespace Vinebrook
