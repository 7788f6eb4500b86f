/*
 * Notes the press position in any game state, then on release during IN_GAME or TUTO measures the
 * swipe and launches a ball. isIa chooses between two ways: bPlayer is launched with a force and a
 * rotation read from curves, while ball has its LaunchAngle set first, because its Launch takes no
 * arguments.
 */
#include "games/hoop/hoop_swipe_controller.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/hoop_sound_controller.h"

void HoopSwipeController::Update() {
  auto& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) {
    touchTimeStart = engine::Rt().time.Now();
    const auto p = input.MousePosition();
    startPos = {p.x, p.y};
  }
  if (!input.GetMouseButtonUp(0)) return;
  auto* gc = GenericGameController::Instance();
  if (!gc || (gc->gameState != GameState::IN_GAME && gc->gameState != GameState::TUTO)) return;
  touchTimeFinish = engine::Rt().time.Now();
  timeInterval = touchTimeFinish - touchTimeStart;
  const auto p = input.MousePosition();
  endPos = {p.x, p.y};
  const float dy = endPos.y - startPos.y;
  auto* sound = HoopSoundController::Instance();
  if (!isIa) {
    if (!bPlayer || !bPlayer->bTargetReady) return;
    // The ball's world x comes off the pixel distance as it is: it leans the throw a hair with the ball's spot.
    const float dx = endPos.x - bPlayer->currentPosition.x - startPos.x;
    // 57.29578 turns radians into degrees, and taking 90 off makes a swipe straight along +y zero:
    // dx = 100 and dy = 100 give 45 - 90 = -45.
    const float angle = std::atan2(dy, dx) * 57.29578f - 90;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Refuses swipes that go down and those shorter than kMinSwipePixels.
    if (angle > 90 || angle < -90 || length < kMinSwipePixels) return;
    const float rotate = curveSwipe.Evaluate(angle);
    const float force = curveForce.Evaluate(length);
    if (sound) bPlayer->IsInCombo() ? sound->PlayLaunchCombo() : sound->PlayLaunch();
    if (gc->gameState == GameState::TUTO) bPlayer->LaunchTuto(force, rotate);
    else bPlayer->Launch(force, rotate);
    return;
  }
  const float dx = endPos.x - startPos.x;
  const float launchAngle = curveAngle.Evaluate(std::sqrt(dx * dx + dy * dy));
  const float direction = std::atan2(dy, dx) * 57.29578f;
  // No 90 is taken off here, so zero points along +x and a swipe towards -x is refused.
  if (direction < -90 || direction > 90 || !ball || !ball->bTargetReady) return;
  ball->LaunchAngle = launchAngle;
  if (sound) ball->IsInCombo() ? sound->PlayLaunchCombo() : sound->PlayLaunch();
  ball->Launch();
}
