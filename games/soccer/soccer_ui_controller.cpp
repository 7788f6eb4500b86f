/*
 * Moves the game through its states together with the panels that belong to them: SetReady opens
 * the tutorial, SetDecount runs StartDecount, which ends in LaunchGame and play, and ShowEndPanel
 * closes the match. The remaining methods write labels, switch panels and take away life icons.
 * Unset labels and panels are skipped, and the states still change without them.
 */
#include "games/soccer/soccer_ui_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/soccer/soccer_game_controller.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "games/soccer/soccer_score_controller.h"
#include "games/soccer/soccer_sound_controller.h"
#include "games/soccer/text_fader.h"

namespace {
// Null when there is no controller or it belongs to another game, so callers test it.
SoccerGameController* Game() { return dynamic_cast<SoccerGameController*>(GenericGameController::Instance()); }
void Show(engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void SoccerUIController::SetReady() {
  if (auto* game = Game()) game->gameState = GameState::TUTO;
  Show(TutoPanel, true);
}

void SoccerUIController::SetDecount() {
  auto* game = Game();
  if (!game) return;
  game->gameState = GameState::DECOUNT;
  Show(panelDecountTimer, true);
  StartCoroutine(StartDecount());
  if (game->playMode == PlayMode::CHALLENGE) game->SendStart();
}

engine::Routine SoccerUIController::StartDecount() {
  auto* game = Game();
  // Read once, so a later change of gameSpeed does not alter a running countdown. At 1 the digits
  // take three seconds and "GO !" a fourth before play.
  const float wait = game ? game->gameSpeed : 1.0f;
  if (auto* scores = SoccerScoreController::Instance()) scores->ResetScore();
  for (const char* step : {"3", "2", "1"}) {
    if (textTimer) textTimer->SetText(step);
    co_await engine::WaitForSeconds(wait);
  }
  if (textTimer) textTimer->SetText("GO !");
  Show(panelDecountTimer, true);
  Show(referee, true);
  if (auto* sounds = SoccerSoundController::Instance()) sounds->PlayWhistleStart();
  co_await engine::WaitForSeconds(wait);
  Show(panelDecountTimer, false);
  LaunchGame();
  Show(referee, false);
}

void SoccerUIController::LaunchGame() {
  Show(DistPanel, true);
  Show(ScorePanel, true);
  if (auto* game = Game()) game->gameState = GameState::IN_GAME;
}

void SoccerUIController::ShowEndPanel() {
  auto* game = Game();
  if (game) game->gameState = GameState::GAMEOVER;
  if (auto* sounds = SoccerSoundController::Instance()) sounds->PlayWhistleEnd();
  Show(DistPanel, false);
  Show(ScorePanel, true);
  Show(endPanel, true);
  if (game && game->playMode == PlayMode::CHALLENGE) {
    game->SendEnd();
    if (auto* scores = SoccerScoreController::Instance()) engine::Debug::Log(std::to_string(scores->score));
  }
}

void SoccerUIController::RemoveLife() {
  if (Lifes.empty()) return;
  // An unset icon still counts as a life and leaves the list like the others.
  if (Lifes.back()) Lifes.back()->SetActive(false);
  Lifes.pop_back();
}

void SoccerUIController::UpdateScore(int32_t score) {
  // At least two digits: 7 shows as 07.
  if (scoreText) engine::FormatInto(scoreText->MutableText(), "{0:00}", score);
}

void SoccerUIController::UpdateDist(float dist) {
  if (!distText) return;
  // Two decimals, halves to even, then the whole metres.
  const double rounded = std::nearbyint(static_cast<double>(dist) * 100.0) / 100.0;
  // Rounding first lets 10.996 show as 11m, while 10.99 still shows as 10m.
  engine::FormatInto(distText->MutableText(), "{0}m", engine::Mathf::TruncToInt(rounded));
}

void SoccerUIController::ShowDist() { Show(DistPanel, true); }
void SoccerUIController::HideDist() { Show(DistPanel, false); }
void SoccerUIController::HideTuto() { Show(TutoPanel, false); }

void SoccerUIController::SetNames(std::string_view playerName, std::string_view enemyName) {
  if (textPlayerName) textPlayerName->SetText(playerName);
  if (textEnemyName) textEnemyName->SetText(enemyName);
}

void SoccerUIController::UpdateScoreGhost(int32_t score, bool failed) {
  if (!failed) {
    if (scoreGhostText) engine::FormatInto(scoreGhostText->MutableText(), "{0:00}", score);
    return;
  }
  // With no life left, further misses stop here, which keeps this method from sending the end
  // twice.
  if (LifesGhost.empty()) return;
  if (LifesGhost.back()) LifesGhost.back()->SetActive(false);
  LifesGhost.pop_back();
  if (!LifesGhost.empty()) return;
  if (auto* game = Game()) game->SendEndGhost();
  // The label gives up the score reached for the target itself, or 0 without a ghost controller.
  const float target = SoccerGhostController::Instance() ? SoccerGhostController::Instance()->ScoreToReach : 0;
  if (scoreGhostText) engine::FormatInto(scoreGhostText->MutableText(), "{0}", target);
}

void SoccerUIController::SetEndGhost() {
  if (auto* game = Game(); game && game->playMode == PlayMode::CHALLENGE) game->SendEndGhost();
}

void SoccerUIController::RenderComment(std::string_view comment) {
  if (!commentText) return;
  // The text goes through the fader; on a label without one the comment is not shown.
  if (auto* fader = commentText->GetComponent<TextFader>()) fader->RenderComment(comment);
}
