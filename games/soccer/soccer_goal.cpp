/*
 * Moves the keeper by its grandparent object, so its own transform carries just the rotation and
 * scale. ShufflePosSpeedMove finds that object and chooses between standing and walking, and
 * Update then walks it between minX and maxX. Without a grandparent the keeper stays where it is.
 */
#include "games/soccer/soccer_goal.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/soccer/soccer_game_controller.h"

void SoccerGoal::Start() {
  // Must be stored before the shuffle, which resets the rotation to it.
  refQuat = transform.Rotation();
  ShufflePosSpeedMove();
  transform.SetLocalScale({1, 1, 1});
}

void SoccerGoal::ShufflePosSpeedMove() {
  auto& random = engine::Rt().random;
  engine::Transform* up = transform.Parent();
  up = up ? up->Parent() : nullptr;
  Parent = up ? &up->gameObject : nullptr;
  auto* game = dynamic_cast<SoccerGameController*>(GenericGameController::Instance());
  const int32_t shots = game ? game->shootNumber : 0;
  stopMoveing = random.Range(0, 2) == 0;
  if (shots < 10) {
    stopMoveing = true;
  } else {
    speed_ = shots < 20 ? random.Range(0.05f, 0.2f) : (shots < 30 ? 0.4f : 0.8f);
  }
  transform.SetRotation(refQuat);
  // A walking keeper skips this and sets off from where it last stood.
  if (stopMoveing && up) up->SetLocalPosition({random.Range(-0.8f, 0.8f), 0, 0});
  currentX = up ? up->LocalPosition().x : 0;
  isSet = true;
}

void SoccerGoal::Update() {
  if (stopMoveing || !Parent) return;
  engine::Transform& root = Parent->transform;
  const float target = goingRight ? maxX : minX;
  engine::Vector3 at = root.LocalPosition();
  at.x = engine::Mathf::MoveTowards(at.x, target, speed_ * engine::Rt().time.DeltaTime());
  root.SetLocalPosition(at);
  currentX = at.x;
  // It turns 0.1 short of the limit, so with maxX 0.5 it turns just past 0.4.
  if (std::fabs(target - at.x) < 0.1f) goingRight = !goingRight;
}
