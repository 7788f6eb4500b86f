/*
 * Switches panels and the shared game state as a match moves through its phases, and writes scores
 * and the shot count into labels. SetReady and SetDecount both hand over to the StartDecount
 * coroutine, which calls LaunchGame before its first wait. The phase methods use the game
 * controller directly, so it must exist before they are called. Messages to the host go out only
 * when Reports() agrees.
 */
#include "games/jumper/jump_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/jumper/jump_ghost_controller.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_score_controller.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& panel, bool value) { engine::SetActive(panel.Get(), value); }
}  // namespace

// Also false when there is no game controller, so a caller may use Game() freely after a true
// result.
bool JumpUIController::Reports() {
  const GenericGameController* game = Game();
  return game && game->withIA && activeSDK;
}

void JumpUIController::SetPlayerSimulated(bool simulated) {
  if (!player) return;
  if (engine::Rigidbody2D* body = player->rb.Get()) body->SetSimulated(simulated);
}

void JumpUIController::SetTutoScene() {
  GenericGameController* game = Game();
  game->gameState = GameState::TUTO;
  SetPlayerSimulated(true);
  ClearAllPanel();
  if (game->withPower) Show(panelPower, true);
  Show(parentGame, true);
  Show(panelTuto, true);
  engine::Rt().screen.sleepTimeout = engine::Screen::kNeverSleep;
}

// Leaves the power and end panels alone; callers that need the power panel show it themselves.
void JumpUIController::ClearAllPanel() {
  Show(panelTuto, false);
  Show(panelTimer, false);
  Show(parentGame, false);
  Show(parentTuto, false);
}

void JumpUIController::ResetPositionGame() {
  // The body stays still only until LaunchGame, reached through SetReady, simulates it again.
  SetPlayerSimulated(false);
  SetReady();
}

void JumpUIController::SetReady() {
  Game()->gameState = GameState::DECOUNT;
  ClearAllPanel();
  Show(parentGame, true);
  StartCoroutine(StartDecount());
}

void JumpUIController::SetDecount() {
  ClearAllPanel();
  GenericGameController* game = Game();
  game->gameState = GameState::DECOUNT;
  if (game->withPower) Show(panelPower, true);
  StartCoroutine(StartDecount());
}

void JumpUIController::LaunchGame() {
  Show(parentGame, true);
  GenericGameController* game = Game();
  game->gameState = GameState::IN_GAME;
  if (game->withPower) Show(panelPower, true);
  SetPlayerSimulated(true);
}

engine::Routine JumpUIController::StartDecount() {
  LaunchGame();
  co_await engine::WaitForSeconds(Game()->gameSpeed);
  Show(panelTimer, false);
  // Asked after the wait, so the flags as they stand then decide.
  if (Reports()) Game()->SendStart();
}

void JumpUIController::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (Reports()) Game()->SendEnd();
  engine::Rt().screen.sleepTimeout = engine::Screen::kSystemSetting;
  Show(panelPower, false);
  Show(panelEnd, true);
}

void JumpUIController::SetEndGhost() {
  if (!Reports()) return;
  // Stored before the message goes out, so that SendEndGhost finds the new score in place.
  JumpScoreController::Instance()->ghostScore = JumpGhostController::Instance()->ScoreToReach;
  Game()->SendEndGhost();
}

void JumpUIController::UpdateTextScore() {
  if (tScore) engine::FormatInto(tScore->MutableText(), "{0}", JumpScoreController::Instance()->score);
}

void JumpUIController::UpdateGhostTextScore(int32_t currentScore) {
  if (tGhostScore) engine::FormatInto(tGhostScore->MutableText(), "{0}", currentScore);
}

void JumpUIController::UpdateShootNumber() {
  if (tShootNumber) engine::FormatInto(tShootNumber->MutableText(), "{0}", JumpPowerController::Instance()->shootLeft());
}

// Borrows the ghost label, so the next UpdateGhostTextScore overwrites it.
void JumpUIController::DebugTextScore(float value) {
  if (tGhostScore) engine::FormatInto(tGhostScore->MutableText(), "{0}", value);
}

void JumpUIController::Update() {
  const GenericGameController* game = Game();
  // Asked every frame, so power switched on after SetTutoScene still brings up its panel.
  if (game && game->gameState == GameState::TUTO && game->withPower) Show(panelPower, true);
}
