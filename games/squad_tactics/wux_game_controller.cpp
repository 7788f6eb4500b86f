/*
 * Starts the game state, initialises the scene's parts and routes events between them. A selection
 * in either manager reaches the bottom panel through OnUnitSelect, and the panel's buttons come
 * back as calls that pass the selection from one manager to the other or clear it.
 */
#include "games/squad_tactics/wux_game_controller.h"

#include "games/squad_tactics/wux_attack_manager.h"
#include "games/squad_tactics/wux_game_stat_holder.h"
#include "games/squad_tactics/wux_grid.h"
#include "games/squad_tactics/wux_grid_effect_displayer.h"
#include "games/squad_tactics/wux_init_state.h"
#include "games/squad_tactics/wux_main_ui.h"
#include "games/squad_tactics/wux_move_manager.h"
#include "games/squad_tactics/wux_unit_manager.h"
#include "games/squad_tactics/wux_unit_spawner.h"

void WUX_GameController::Start() { state = std::make_unique<WUX_InitState>(*this); }

void WUX_GameController::Init() {
  grid->Init();
  spawner->Init();
  unitManager->Init();
  effectDisplayer->Init();
  moveManager->Init();
  attackManager->Init();
  mainUI->Init(statsManager->stats);
  WUX_BottomPanel& bottom = *mainUI->GameUI()->BottomPanel();
  bottom.OnCancelAction.Add<&WUX_GameController::BottomPanel_OnCancelAction>(this);
  bottom.OnAttackAction.Add<&WUX_GameController::BottomPanel_OnAttackAction>(this);
  bottom.OnMoveAction.Add<&WUX_GameController::BottomPanel_OnMoveAction>(this);
  bottom.OnEndTurnAction.Add<&WUX_GameController::BottomPanel_OnEndTurnAction>(this);
  statsManager->Init();
  attackManager->OnUnitSelect.Add<&WUX_GameController::OnUnitSelect>(this);
  moveManager->OnUnitSelect.Add<&WUX_GameController::OnUnitSelect>(this);
}

// A null unit leaves the panel as it is; only the cancel handler brings back the End turn layout.
void WUX_GameController::OnUnitSelect(WUX_Unit* unit) {
  if (unit) mainUI->GameUI()->BottomPanel()->SetupEndTurnButtonState(false, false);
}

void WUX_GameController::BottomPanel_OnMoveAction() { attackManager->TransitionToMoveManager(); }

void WUX_GameController::BottomPanel_OnAttackAction() { moveManager->TransitToAttackManager(); }

// Either manager may hold the selection, so both are reset before the panel changes back with its
// tween.
void WUX_GameController::BottomPanel_OnCancelAction() {
  attackManager->ResetCurrentUnit();
  moveManager->ResetCurrentUnit();
  mainUI->GameUI()->BottomPanel()->SetupEndTurnButtonState(true, false);
}
