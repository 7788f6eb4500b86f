/*
 * Keeps the last phase seen while exactly one finger touched; other frames leave it unchanged.
 */
#include "games/ape_runner/ape_input_controller.h"

#include "engine/input/input.h"

namespace Vinebrook {

void ApeInputController::Update() {
  const engine::Input& input = engine::Input::Current();
  if (input.TouchCount() == 1) lastPhase = input.GetTouch(0).phase;
}

}  // namespace Vinebrook
