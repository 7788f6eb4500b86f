/*
 * Raises the background as the player reaches new best heights; a fall leaves the target where it
 * is.
 */
#include "games/jumper/jump_parallax.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_player_jump.h"

void JumpParallax::Start() {
  player = engine::FindObjectOfType<JumpPlayerJump>();
  if (rect) {
    const engine::Vector2 at = rect->anchoredPosition();
    // Easing begins from the layout's own place, so the first frame does not jump.
    currentPos = {at.x, at.y, 0};
  }
}

void JumpParallax::Update() {
  const GenericGameController* game = game_.Get();
  if (!game || game->gameState != GameState::IN_GAME || !player || !rect) return;
  const float height = player->transform.Position().y;
  if (height >= lastMaxYPlayer) {
    lastMaxYPlayer = height;
    const engine::Vector3 at = transform.Position();
    targetPos = {at.x, animCurve.Evaluate(lastMaxYPlayer), at.z};
  }
  // Runs without a new best too, closing 2 percent of the gap in a 0.02 s frame.
  currentPos = engine::Vector3::Lerp(currentPos, targetPos, engine::Mathf::Clamp01(engine::Rt().time.DeltaTime()));
  rect->SetAnchoredPosition({currentPos.x, currentPos.y});
}
