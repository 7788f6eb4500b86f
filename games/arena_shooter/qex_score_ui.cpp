/*
 * Writes scores and names into text labels. Init subscribes to the two score controllers reached
 * through the hub, and from then on each OnScoreChanged value goes through ShowNumber into its
 * label. OnDestroy looks both controllers up again and detaches the same handlers. A missing hub,
 * controller or label is skipped.
 */
#include "games/arena_shooter/qex_score_ui.h"

#include "engine/format/format.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_opponent_score_controller.h"
#include "games/arena_shooter/qex_score_controller.h"

namespace {
void ShowNumber(const engine::Ref<engine::Text>& label, int32_t value) {
  if (engine::Text* text = label.Get()) engine::FormatInto(text->MutableText(), "{0}", value);
}
}  // namespace

// Subscribing does not write the current scores: the labels keep the text they were built with
// until the first change.
void QEXScoreUI::Init() {
  QEX_GameController* hub = QEX_GameController::Instance();
  if (!hub) return;
  if (QEX_ScoreController* score = hub->ScoreController())
    score->OnScoreChanged.Add<&QEXScoreUI::PlayerScoreChanged>(this);
  if (QEX_OpponentScoreController* opponent = hub->OpponentScoreController())
    opponent->OnScoreChanged.Add<&QEXScoreUI::OpponentScoreChanged>(this);
}

void QEXScoreUI::SetNames(std::string_view playerName, std::string_view enemyName) {
  if (engine::Text* t = playerNickName.Get()) t->SetText(playerName);
  if (engine::Text* t = enemyNickName.Get()) t->SetText(enemyName);
}

void QEXScoreUI::PlayerScoreChanged(int32_t score) { ShowNumber(ScoreText, score); }

void QEXScoreUI::OpponentScoreChanged(int32_t score) { ShowNumber(enemie, score); }

void QEXScoreUI::OnDestroy() {
  QEX_GameController* hub = QEX_GameController::Instance();
  if (!hub) return;
  if (QEX_ScoreController* score = hub->ScoreController())
    score->OnScoreChanged.Remove<&QEXScoreUI::PlayerScoreChanged>(this);
  if (QEX_OpponentScoreController* opponent = hub->OpponentScoreController())
    opponent->OnScoreChanged.Remove<&QEXScoreUI::OpponentScoreChanged>(this);
}
