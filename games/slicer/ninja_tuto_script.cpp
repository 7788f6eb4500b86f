/*
 * Sweeps the object back and forth along a diagonal 300 units wide and 100 high, centred on where
 * it stood at Start. It moves only in the tutorial state.
 */
#include "games/slicer/ninja_tuto_script.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

void NinjaTutoScript::Start() {
  const engine::Vector3 at = transform.Position();
  currentX = at.x;
  currentY = at.y;
  minX = at.x - 150;
  maxX = at.x + 150;
  minY = at.y - 50;
  maxY = at.y + 50;
}

void NinjaTutoScript::Update() {
  const GenericGameController* game = GenericGameController::Instance();
  if (!game || game->gameState != GameState::TUTO) return;
  if (timeElapsed >= 1) {
    timeElapsed = 0;
    // Swapping the ends as the timer restarts makes each leg begin where the last one ended.
    isReverted = !isReverted;
  }
  const float t = engine::Mathf::Clamp01(timeElapsed);
  const engine::Vector2 from = isReverted ? engine::Vector2{maxX, maxY} : engine::Vector2{minX, minY};
  const engine::Vector2 to = isReverted ? engine::Vector2{minX, minY} : engine::Vector2{maxX, maxY};
  // A quarter of the way from the low corner gives minX + 75 and minY + 25.
  const engine::Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
  currentY = p.y;
  transform.SetPosition({p.x, p.y, 0});
  timeElapsed += engine::Rt().time.DeltaTime() * speed;
}
