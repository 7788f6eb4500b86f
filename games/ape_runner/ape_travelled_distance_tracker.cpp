/*
 * Measures the distance along x between the player and its starting point. StartTrackDistance
 * launches an endless coroutine that records the current x as the start, measures at once and then
 * again after each wait.
 */
#include "games/ape_runner/ape_travelled_distance_tracker.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace Vinebrook {

namespace {
constexpr float kSampleSeconds = 0.1f;
}

void ApeTravelledDistanceTracker::Start() { StartTrackDistance(); }

void ApeTravelledDistanceTracker::StartTrackDistance() { StartCoroutine(TrackDistance()); }

float ApeTravelledDistanceTracker::PlayerX() const {
  const engine::Transform* p = player.Get();
  // Without a player this returns the stored start, so the distance comes out as 0.
  return p ? p->Position().x : initialPlayerPositionX;
}

engine::Routine ApeTravelledDistanceTracker::TrackDistance() {
  initialPlayerPositionX = PlayerX();
  for (;;) {
    CalculateDistanceTravelled();
    co_await engine::WaitForSeconds(kSampleSeconds);
  }
}

void ApeTravelledDistanceTracker::CalculateDistanceTravelled() {
  // The sign is dropped, so either direction counts: from 2 to -5.7 is 7.7, stored as 7.
  distanceTravelled = engine::Mathf::TruncToInt(std::fabs(static_cast<double>(initialPlayerPositionX) - PlayerX()));
  if (!OnDistanceTraveledChanged.Empty()) OnDistanceTraveledChanged.Invoke();
}

}  // namespace Vinebrook
