/*
 * A touch queues two moves at once, down and a delayed way back up, and Update advances both until
 * neither runs. A new touch overwrites both, so the dip starts over from the rest position.
 */
#include "games/ape_runner/ape_horizontal_liana_bone_trigger.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace Vinebrook {

void ApeHorizontalLianaBoneTrigger::Interact(engine::Collider& other) {
  down = {initialLocalPosition, initialLocalPosition + offset, offsetTime, 0, 0, true};
  up = {initialLocalPosition + offset, initialLocalPosition, offsetTime / 2, offsetTime, 0, true};
}

void ApeHorizontalLianaBoneTrigger::Step(Move& move, float dt) {
  if (!move.running) return;
  if (move.delay > 0) {
    move.delay -= dt;
    if (move.delay > 0) return;
  }
  // A move time of 0 or less finishes in one step instead of dividing by it.
  move.progress += move.moveTime > 0 ? dt / move.moveTime : 1.0f;
  transform.SetLocalPosition(move.from + (move.to - move.from) * std::min(move.progress, 1.0f));
  if (move.progress >= 1) move.running = false;
}

void ApeHorizontalLianaBoneTrigger::Update() {
  if (!down.running && !up.running) return;
  const float dt = engine::Rt().time.DeltaTime();
  // Down goes first, so where both write in one frame the upward move has the last word. With
  // offsetTime 0.25 and frames of 0.1 s, that is the third frame: down ends, and up is already at
  // 0.8.
  Step(down, dt);
  Step(up, dt);
}

}  // namespace Vinebrook
