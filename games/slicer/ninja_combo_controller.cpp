/*
 * Gathers slices into one total and pays it out when the window runs dry. SlicedFruit opens the
 * combo or restarts its window, Update counts scaled time during the match and settles the total,
 * and AddToTarget picks the score that receives it. Update and BombCancel do nothing while
 * IsPlayer is false.
 */
#include "games/slicer/ninja_combo_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_ref_popup.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_sound_controller.h"

void NinjaComboController::SlicedFruit(int32_t score) {
  nComboStep = NinjaComboStep::IN;
  // Saturates, so a long run of slices cannot wrap round to a negative total.
  currentComboScore = engine::Mathf::AddSaturated(currentComboScore, score);
  timeElapse = 0;
  fruitSliced += 1;
}

void NinjaComboController::Update() {
  if (!IsPlayer || nComboStep != NinjaComboStep::IN) return;
  const GenericGameController* game = GenericGameController::Instance();
  // Outside play the window stands still and the open combo keeps its points.
  if (!game || game->gameState != GameState::IN_GAME) return;
  timeElapse += engine::Rt().time.DeltaTime();
  if (timeElapse < interval) {
    StillInCombo = true;
    return;
  }
  StillInCombo = false;
  // Three foods worth 2 each total 6 and pay 12; two of them pay 4, without popup or sound.
  if (fruitSliced > 2)
    AddComboScore(engine::Mathf::AddSaturated(currentComboScore, currentComboScore));
  else if (fruitSliced > 0)
    AddSimpleScore(currentComboScore);
  // Cleared after the payout, because AddComboScore still reads fruitSliced for the popup.
  currentComboScore = 0;
  fruitSliced = 0;
  nComboStep = NinjaComboStep::NOT;
  timeElapse = 0;
}

void NinjaComboController::AddToTarget(int32_t score) {
  if (auto* scores = NinjaScoreController::Instance()) {
    if (IsPlayer)
      scores->AddScorePlayer(score);
    else
      scores->AddScoreGhost(score);
  }
}

void NinjaComboController::AddComboScore(int32_t score) {
  AddToTarget(score);
  if (auto* popups = NinjaPopupController::Instance()) {
    // The combo popup is shown directly, to pass the food count, so the previous popup has to be
    // cancelled here.
    popups->CheckHidePreviousPopup();
    if (popups->combo) popups->combo->ShowPopUp(score, fruitSliced);
  }
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlayComboSound();
}

void NinjaComboController::AddSimpleScore(int32_t score) { AddToTarget(score); }

void NinjaComboController::BombCancel() {
  if (!IsPlayer) return;
  currentComboScore = 0;
  fruitSliced = 0;
  nComboStep = NinjaComboStep::NOT;
  timeElapse = 0;
  engine::Debug::Log("* BombCancel CANCEL *");
}
