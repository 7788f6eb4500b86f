// The HUD's two score labels.
#include "bridge/sdk_controller.h"
#include "engine/format/format.h"
#include "games/maze_chase/wux_p_enemy_ui.h"
#include "games/maze_chase/wux_p_player_ui.h"

void WUX_P_PlayerUI::SetScore(int32_t score) {
  if (engine::Text* label = playerScore.Get()) engine::FormatInto(label->MutableText(), "{0} pts", score);
}

// Clamps to 0..target, with a negative target taken as 0: Shown(120, 100) gives 100, Shown(-5,
// 100) gives 0.
int32_t WUX_P_EnemyUI::Shown(int32_t score, int32_t target) {
  const int32_t top = target < 0 ? 0 : target;
  if (score < 0) return 0;
  return score > top ? top : score;
}

// With no SDK controller the target falls back to 0, so the label then reads "0 pts" whatever the
// score.
void WUX_P_EnemyUI::SetScore(int32_t score) {
  const SDKController* sdk = SDKController::Instance();
  if (engine::Text* label = enemyScore.Get())
    engine::FormatInto(label->MutableText(), "{0} pts", Shown(score, sdk ? sdk->targetScore : 0));
}
