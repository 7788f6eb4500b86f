/*
 * Passes a tap to the player's stroke in the frame it begins, with exactly one finger down;
 * holding gives no further strokes.
 */
#include "games/swimmer/input_controller.h"

#include "engine/input/input.h"
#include "games/swimmer/fly_action.h"
#include "games/swimmer/player_controller.h"

void InputController::Update() {
  engine::Input& input = engine::Input::Current();
  if (input.TouchCount() != 1 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
  PlayerController::Instance()->flyAction->SwimAction();
}
