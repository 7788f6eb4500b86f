/*
 * Samples the axis every frame; full right gives 3 at the default speed.
 */
#include "games/jumper/jump_input_controller.h"

#include "engine/input/input.h"

void JumpInputController::Update() { moveX = engine::Input::Current().GetAxis("Horizontal") * speed; }
