/*
 * Turns pointer presses into a cutting flag and trail emission, and samples the trail's movement
 * into an angle while the pointer is held. Game over forces the trail off; states other than
 * tutorial and play leave everything as it was.
 */
#include "games/slicer/ninja_swipe_controller.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"

void NinjaSwipeController::Start() {
  const engine::Vector3 at = transform.Position();
  currentPos = previousPos = {at.x, at.y};
}

void NinjaSwipeController::HideTrail() {
  if (nft) nft->StopEmit();
  isCutting = false;
}

void NinjaSwipeController::Update() {
  const GenericGameController* game = GenericGameController::Instance();
  if (!game) return;
  if (game->gameState == GameState::GAMEOVER) {
    HideTrail();
    return;
  }
  if (game->gameState != GameState::TUTO && game->gameState != GameState::IN_GAME) return;
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) {
    if (nft) nft->StartEmit();
    isCutting = true;
  }
  if (input.GetMouseButton(0)) {
    timeElapsed += engine::Rt().time.DeltaTime();
    // The timer is not reset on release, so a new press continues the interval already begun.
    if (timeElapsed > timeInterval) {
      timeElapsed = 0;
      if (TrailPrefab) {
        const engine::Vector3 at = TrailPrefab->transform.Position();
        const engine::Vector2 p{at.x, at.y};
        const float dx = p.x - currentPos.x, dy = p.y - currentPos.y;
        // Moves shorter than 0.00001 units are ignored, so a resting pointer keeps the last angle.
        if (dx * dx + dy * dy >= 1e-10f) {
          previousPos = currentPos;
          currentPos = p;
          // Converts radians to degrees and turns the zero upward: a move right gives -90, left
          // gives 90.
          angle = std::atan2(dy, dx) * 57.29578f - 90;
        }
      }
    }
  }
  if (input.GetMouseButtonUp(0)) {
    if (nft) nft->StopEmit();
    isCutting = false;
  }
}
