/*
 * Places a defender for a new spot and then moves it each frame. SetDefenseurPosition must run
 * before any sway: it reads the limits and picks speed and direction from the kick count, and
 * Update holds the figure still until isSet is true. The component turns its own transform, while
 * the sway moves the parent figure, so the two motions do not disturb each other.
 */
#include "games/soccer/soccer_defenseur.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "games/soccer/soccer_game_controller.h"
#include "games/soccer/soccer_status.h"

namespace {

// Zero when the running game is not the soccer one, which leaves defenders standing still.
int32_t ShootNumber() {
  auto* game = dynamic_cast<SoccerGameController*>(GenericGameController::Instance());
  return game ? game->shootNumber : 0;
}

}  // namespace

void SoccerDefenseur::Start() {
  startPosition_ = transform.LocalPosition();
  if (!mSoccerStatus) mSoccerStatus = GetComponent<SoccerStatus>();
  transform.SetLocalScale({1, 1, 1});
}

void SoccerDefenseur::SetDefenseurPosition(bool isNotMoving, float /*yAngle*/) {
  engine::Transform* figure = transform.Parent();
  engine::Transform* holder = figure ? figure->Parent() : nullptr;
  Parent = holder ? &holder->gameObject : nullptr;
  if (holder) holder->SetLocalRotation(engine::Quaternion::identity());
  const int32_t shots = ShootNumber();
  if (shots < 10) {
    stopMoveing = true;
  } else {
    speed = shots < 20 ? engine::Rt().random.Range(0.05f, 0.2f) : (shots < 30 ? 0.35f : 0.6f);
    stopMoveing = isNotMoving;
  }
  refX = currentX = figure ? figure->Position().x : transform.Position().x;
  if (LeftPos) minX = LeftPos->Position().x;
  if (RightPos) maxX = RightPos->Position().x;
  isSet = true;
  goingRight = engine::Rt().random.Range(0, 2) == 0;
}

void SoccerDefenseur::Update() {
  // Once the status is touched, both the turning and the sway freeze.
  if (mSoccerStatus && mSoccerStatus->isTouched) return;
  if (const engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 look = camera->transform.Position() - transform.Position();
    // Dropping the height keeps the figure upright; the length check below skips a camera straight
    // overhead, which gives no direction.
    look.y = 0;
    if (look.sqrMagnitude() > 1e-8f) transform.SetRotation(engine::Quaternion::LookRotation(look));
  }
  if (!isSet || stopMoveing) return;
  engine::Transform* figure = transform.Parent();
  if (!figure) return;
  const float target = goingRight ? maxX : minX;
  engine::Vector3 at = figure->LocalPosition();
  const float remaining = std::fabs(target - at.x);
  // Turns the Lerp into a steady speed: with 0.5 left, speed 0.35 and a 0.02 s frame, the share is
  // 0.014 and the step 0.007, which is speed times time. Nothing left or no speed gives share 1,
  // avoiding a division by zero.
  const float share = remaining > 0 && speed > 0
                          ? engine::Mathf::Clamp01(engine::Rt().time.DeltaTime() / (remaining / speed))
                          : 1.0f;
  at.x = engine::Mathf::Lerp(at.x, target, share);
  figure->SetLocalPosition(at);
  currentX = at.x;
  if (std::fabs(target - at.x) < 0.1f) goingRight = !goingRight;
}

void SoccerDefenseur::DestroDefenseur() {
  if (engine::Transform* figure = transform.Parent()) engine::Destroy(figure->gameObject);
}
