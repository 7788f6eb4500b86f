/*
 * Shows the score plus a count-up, held within 0 and the host's target. Score changes and the
 * count-up both go through OnFinalScoreChanged, so the same limits apply before and after the
 * player's death.
 */
#include "games/ape_runner/ape_enemy_score_ui.h"

#include "bridge/sdk_controller.h"
#include "engine/math/mathf.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_score_controller.h"

namespace Vinebrook {

namespace {
constexpr float kCountUpSeconds = 1.0f / 7.0f;
}

void ApeEnemyScoreUI::Start() {
  ApeScoreUI::Start();
  if (ApePlayerController* ape = ApePlayerController::Instance())
    if (ApePlayerBehaviour* behaviour = ape->PlayerBehaviour())
      behaviour->OnDeath().Add<&ApeEnemyScoreUI::OnPlayerDeath>(this);
}

// With a target of 50, a score of 40 and addScore 3 show 43, while a score of 60 shows 50.
int32_t ApeEnemyScoreUI::Shown(int32_t score, int32_t addScore, int32_t targetScore) {
  const int32_t v = engine::Mathf::AddSaturated(score, addScore);
  if (v < 0) return 0;
  return v > targetScore ? targetScore : v;
}

void ApeEnemyScoreUI::OnFinalScoreChanged() {
  const ApeScoreController* score = ApeScoreController::Instance();
  const SDKController* sdk = SDKController::Instance();
  // Without a score controller the score counts as 0; without the SDK controller the target is 0,
  // and so is the number shown.
  ShowNumber(Shown(score ? score->Score() : 0, addScore, sdk ? sdk->targetScore : 0));
}

void ApeEnemyScoreUI::OnPlayerDeath() {
  // A second death event must not start a second count-up, which would double the pace.
  if (counting) return;
  counting = true;
  StartCoroutine(CountUp());
}

engine::Routine ApeEnemyScoreUI::CountUp() {
  for (;;) {
    // The loop has no exit, so addScore keeps rising after the display reaches the target;
    // saturation stops it from overflowing.
    addScore = engine::Mathf::AddSaturated(addScore, 1);
    OnFinalScoreChanged();
    co_await engine::WaitForSeconds(kCountUpSeconds);
  }
}

}  // namespace Vinebrook
