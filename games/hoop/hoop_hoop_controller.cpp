/*
 * Drives the hoop through a state machine that runs only while the match is IN_GAME and tHoop is
 * set. MIDDLE holds it still until other code sets READY_TO_MOVE. ChooseTarget then picks a point,
 * MoveStep travels there frame by frame and sets MOVE_COMPLETE, and the following Update goes back
 * to READY_TO_MOVE for the next target.
 */
#include "games/hoop/hoop_hoop_controller.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "games/hoop/hoop_shader_script.h"

std::string_view MovingHoopName(MovingHoop m) {
  switch (m) {
    case MovingHoop::MIDDLE: return "MIDDLE";
    case MovingHoop::READY_TO_MOVE: return "READY_TO_MOVE";
    case MovingHoop::IS_MOVING: return "IS_MOVING";
    case MovingHoop::MOVE_COMPLETE: return "MOVE_COMPLETE";
  }
  // A value outside the enum reads as MIDDLE.
  return "MIDDLE";
}

namespace {
float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

bool HoopHoopController::NearTargetPosition() const {
  if (!tHoop) return false;
  // Depth is ignored and the limit itself counts as near: with nearTarget 1, a distance of exactly
  // 1 returns true.
  return nearTarget >= PlanarDistance(targetPosition, tHoop->Position());
}

void HoopHoopController::ShakingMove() {
  if (animator) animator->SetTrigger("shake");
}

void HoopHoopController::MoveShader() {
  if (sShader) sShader->LauchHoop();
}

void HoopHoopController::Start() {
  mHoop = MovingHoop::MIDDLE;
  if (tHoop) {
    // Both points take the hoop's own depth, so they lie in the plane it moves in.
    const float z = tHoop->Position().z;
    currentPosition.z = z;
    targetPosition.z = z;
  }
  startTime = engine::Rt().time.Now();
}

void HoopHoopController::Update() {
  auto* gc = GenericGameController::Instance();
  if (!gc || gc->gameState != GameState::IN_GAME || !tHoop) return;
  switch (mHoop) {
    case MovingHoop::MOVE_COMPLETE: mHoop = MovingHoop::READY_TO_MOVE; break;
    case MovingHoop::IS_MOVING: MoveStep(); break;
    case MovingHoop::READY_TO_MOVE: ChooseTarget(); break;
    case MovingHoop::MIDDLE: break;
  }
}

void HoopHoopController::ChooseTarget() {
  auto& random = engine::Rt().random;
  const engine::Vector3 hoop = tHoop->Position();
  const float x = random.Range(minX, maxX);
  const float y = mStyle == MovingStyle::LATERAL ? normalY : random.Range(minY, maxY);
  // A point too close is dropped and the state stays READY_TO_MOVE, so the next frame draws again.
  // With distChecking 2.3 and equal heights, a hoop at x 0 refuses x 2 and accepts x 2.5. The
  // ranges must be wide enough to offer such a point, or the hoop never leaves.
  if (std::hypot(hoop.x - x, hoop.y - y) < distChecking) return;
  targetPosition = {x, y, hoop.z};
  mDirection = x > hoop.x ? MovingDirection::RIGHT : (x < hoop.x ? MovingDirection::LEFT : MovingDirection::NONE);
  if (mStyle == MovingStyle::LATERAL) {
    startPosition = hoop;
    journeyLength = engine::Vector3::Distance(hoop, targetPosition);
    startTime = engine::Rt().time.Now();
  }
  mHoop = MovingHoop::IS_MOVING;
}

void HoopHoopController::MoveStep() {
  const engine::Vector3 hoop = tHoop->Position();
  // Arrival means within half a unit on both x and y; the hoop stops there and is not snapped onto
  // the target.
  if (hoop.x >= targetPosition.x - 0.5f && hoop.x <= targetPosition.x + 0.5f && hoop.y >= targetPosition.y - 0.5f &&
      hoop.y <= targetPosition.y + 0.5f) {
    mHoop = MovingHoop::MOVE_COMPLETE;
    return;
  }
  currentPosition = hoop;
  const float dist = engine::Vector3::Distance(currentPosition, targetPosition);
  // dist / speed is the travel time left, so f is this frame's share of the way: dist 4, speed 2
  // and a frame of 0.02 give 0.01, a move of 0.04. The clamp prevents overshoot, and dist cannot
  // be zero because the arrival test has already returned.
  const float f = engine::Mathf::Clamp(engine::Rt().time.DeltaTime() / (dist / speed), 0.0f, 1.0f);
  tHoop->SetPosition(currentPosition + (targetPosition - currentPosition) * f);
}
