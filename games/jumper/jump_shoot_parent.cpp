/*
 * Launches the moving child by putting it at the local origin, handing it the target and raising
 * isReady. The angle worked out here is only logged, as the child turns itself from the target.
 * Update keeps the child's last two local positions.
 */
#include "games/jumper/jump_shoot_parent.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_shoot_movement.h"

namespace {
std::string VectorText(engine::Vector3 v) { return engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }
}  // namespace

void JumpShootParent::InitRotationAndLaunchShoot(float target_x, float target_y) {
  const engine::Vector3 target{target_x, target_y, 0};
  const float length = std::sqrt(target_x * target_x + target_y * target_y);
  // The clamp keeps rounding from pushing acos out of its domain, and a zero length gives 0. For a
  // target of (30, 40), the length is 50 and acos(0.6) is about 53 degrees.
  float angle = length > 0 ? std::acos(engine::Mathf::Clamp(target_x / length, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg : 0;
  if (target_y < transform.LocalPosition().y) angle = -angle;
  engine::Debug::Log(engine::Format("ANGLE TO SHOOT -> {0} {1} {2}", angle, VectorText(target), VectorText(target)));
  JumpShootMovement* movement = shootMovement.Get();
  if (!movement) return;
  movement->transform.SetLocalPosition({});
  engine::Debug::Log("SPAWN AT " + VectorText(movement->transform.Position()) + " locl:" +
                     VectorText(movement->transform.LocalPosition()));
  movement->target = target;
  movement->isReady = true;
}

void JumpShootParent::Update() {
  previousPosition = currentPosition;
  if (JumpShootMovement* movement = shootMovement.Get()) currentPosition = movement->transform.LocalPosition();
}
