/*
 * Moves the match from phase to phase by showing the matching panels and writing gameState on the
 * game controller, which other code reads. The phase setters first hide the five main panels and
 * then turn on their own, so panels of two phases do not stay up together. Some also drive the
 * match itself, such as the first pipe, the ghost, the reset or the game-over sound.
 */
#include "games/swimmer/ui_controller.h"

#include <exception>

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/swimmer/game_over_controller.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/sound_controller.h"
#include "games/swimmer/spawner_controller.h"

namespace {
// Dereferenced without a check, so the game controller has to exist before any call that gets
// here, including Update.
GenericGameController& Game() { return *GenericGameController::Instance(); }
}  // namespace

void UIController::Update() {
  GenericGameController& game = Game();
  const bool showsPower = game.gameState == GameState::IN_GAME || game.gameState == GameState::PRESS_TO_PLAY;
  // Covers a power granted after the phase's panels were set up. The ActiveSelf test avoids
  // switching the panel on again every frame.
  if (game.withPower && showsPower && panelPower && !panelPower->ActiveSelf()) panelPower->SetActive(true);
}

void UIController::ClearAllPanel() {
  try {
    panelHome->SetActive(false);
    panelScore->SetActive(false);
    panelGameOver->SetActive(false);
    panelStart->SetActive(false);
    panelPower->SetActive(false);
  } catch (const std::exception& e) {
    engine::Debug::Log(e.what());
  }
}

void UIController::SetDriftyAnimation() {
  ClearAllPanel();
  // ClearAllPanel does not touch this panel, so it has to be hidden separately, here and in
  // SetHome.
  engine::SetActive(PanelInitialize.Get(), false);
  if (animDrifty) animDrifty->SetTrigger("playAnim");
  Game().gameState = GameState::ANIMATION_DRIFTY;
}

void UIController::SetPressToPlay() {
  ClearAllPanel();
  engine::SetActive(panelStart.Get(), true);
  engine::SetActive(panelScore.Get(), true);
  if (Game().withPower) engine::SetActive(panelPower.Get(), true);
  Game().gameState = GameState::PRESS_TO_PLAY;
}

void UIController::SetGame() {
  ClearAllPanel();
  engine::SetActive(panelScore.Get(), true);
  GenericGameController& game = Game();
  if (game.withPower) engine::SetActive(panelPower.Get(), true);
  // The first pipe comes at once rather than after a full interval, and it exists before the ghost
  // is enabled.
  SpawnerController::Instance()->Spawn();
  if (game.withIA) IAController::Instance()->EnableIAPlayer();
  // Written last, after the first pipe and the ghost have been set up.
  game.gameState = GameState::IN_GAME;
}

void UIController::SetGameOver() {
  ClearAllPanel();
  PlayerController::Instance()->StartDontMove();
  engine::SetActive(panelGameOver.Get(), true);
  Game().gameState = GameState::GAMEOVER;
  SoundController::Instance()->PlayGameOver();
}

void UIController::SetHome() {
  ClearAllPanel();
  // Clears the previous match before the home panel appears.
  GameOverController::Instance()->ResetGame();
  engine::SetActive(panelHome.Get(), true);
  engine::SetActive(PanelInitialize.Get(), false);
  Game().gameState = GameState::HOME;
}

void UIController::SetRetry() {
  // Goes straight to PRESS_TO_PLAY after the reset, without playing the intro again.
  GameOverController::Instance()->ResetGame();
  SetPressToPlay();
}
