/*
 * Keeps a score as the sum of the tracker's distance and the points gathered through AddScore.
 * Start subscribes UpdateScore to the tracker, so each sample recomputes the sum and raises
 * OnScoreChanged, even when the number stays the same. The ape's death ends that subscription.
 */
#include "games/ape_runner/ape_score_controller.h"

#include "engine/math/mathf.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_travelled_distance_tracker.h"

namespace Vinebrook {

void ApeScoreController::Start() {
  if (ApeTravelledDistanceTracker* tracker = ApeTravelledDistanceTracker::Instance()) {
    tracker->OnDistanceTraveledChanged.Add<&ApeScoreController::UpdateScore>(this);
    listening = true;
  }
  if (ApePlayerController* ape = ApePlayerController::Instance())
    if (ApePlayerBehaviour* behaviour = ape->PlayerBehaviour())
      behaviour->OnDeath().Add<&ApeScoreController::OnPlayerDeath>(this);
}

void ApeScoreController::OnPlayerDeath() {
  // False when Start found no tracker or an earlier death has already unsubscribed, so there is
  // nothing to remove.
  if (!listening) return;
  listening = false;
  if (ApeTravelledDistanceTracker* tracker = ApeTravelledDistanceTracker::Instance())
    tracker->OnDistanceTraveledChanged.Remove<&ApeScoreController::UpdateScore>(this);
}

void ApeScoreController::UpdateScore() {
  const ApeTravelledDistanceTracker* tracker = ApeTravelledDistanceTracker::Instance();
  score = engine::Mathf::AddSaturated(tracker ? tracker->DistanceTravelled() : 0, collectablesScore);
  if (!OnScoreChanged.Empty()) OnScoreChanged.Invoke();
}

void ApeScoreController::AddScore(int32_t value) {
  // Both additions saturate: a value of 10 with a bonus of 5 adds 15, and near the int32 limit the
  // total stops there instead of wrapping.
  collectablesScore = engine::Mathf::AddSaturated(collectablesScore, engine::Mathf::AddSaturated(value, aditionalScore));
  UpdateScore();
}

void ApeScoreController::SetUpAditionalScore(float value) { aditionalScore = engine::Mathf::TruncToInt(value); }

void ApeScoreController::ResetScore() {
  collectablesScore = 0;
  UpdateScore();
}

}  // namespace Vinebrook
