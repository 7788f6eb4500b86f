#include "games/hoop/autoplay.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_swipe_controller.h"
#include "games/hoop/hoop_ui_controller.h"

namespace {

// The input that a monotonic curve maps to `value`, searched over [lo, hi].
float Invert(const engine::AnimationCurve& curve, float value, float lo, float hi) {
  const bool rising = curve.Evaluate(hi) >= curve.Evaluate(lo);
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    if ((curve.Evaluate(mid) < value) == rising) lo = mid;
    else hi = mid;
  }
  return 0.5f * (lo + hi);
}

engine::Vector3 ThrowDirection(engine::Quaternion rest, float turn) {
  return rest * engine::Quaternion::Euler(0, 0, turn) * engine::Vector3::up();
}

float Azimuth(engine::Vector3 d) { return std::atan2(d.x, d.z); }

}  // namespace

void AttachHoopAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "HoopAutoplay").AddComponent<HoopAutoplay>();
  autoplay.usePower = mode == AutoplayMode::Power;
}

void HoopAutoplay::Update() {
  auto* gc = GenericGameController::Instance();
  auto* hoop = HoopHoopController::Instance();
  if (!gc || !hoop || !hoop->tHoop) return;
  const float dt = engine::Rt().time.DeltaTime();
  const engine::Vector3 hoopNow = hoop->tHoop->Position();
  if (haveHoop_ && dt > 0) hoopVelocity_ = (hoopNow - lastHoop_) * (1.0f / dt);
  lastHoop_ = hoopNow;
  haveHoop_ = true;

  auto& input = engine::Input::Current();
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  if (TryPower()) return;
  if (gc->gameState != GameState::TUTO && gc->gameState != GameState::IN_GAME) {
    readySince_ = -1;
    return;
  }
  auto* swipe = HoopSwipeController::Instance();
  BallPlayer* ball = swipe ? swipe->bPlayer.Get() : nullptr;
  if (!ball || !ball->bTargetReady) {
    readySince_ = -1;
    swiped_ = false;
    return;
  }
  const double now = engine::Rt().time.RealtimeSinceStartup();
  if (readySince_ < 0) readySince_ = now;
  // One swipe per wait; a swipe that did not throw (released in the countdown) is tried again after a pause.
  if (swiped_ && now - readySince_ < 1.5) return;
  if (now - readySince_ < thinkTime) return;
  Swipe();
  swiped_ = true;
  readySince_ = now;
}

bool HoopAutoplay::TryPower() {
  if (!usePower || powerTapped) return false;
  auto* hoopGame = dynamic_cast<HoopGameController*>(GenericGameController::Instance());
  auto* ui = HoopUIController::Instance();
  if (!hoopGame || !ui || hoopGame->gameState != GameState::IN_GAME || !hoopGame->withPower) return false;
  if (!hoopGame->mHoopPower || hoopGame->mHoopPower->count <= 0 || !ui->mImageBonus ||
      !ui->mImageBonus->gameObject.ActiveInHierarchy())
    return false;
  // Overlay canvas: the button's world position is its screen point.
  const engine::Vector3 at = ui->mImageBonus->transform.Position();
  engine::Input::Current().InjectTap({at.x, at.y});
  powerTapped = true;
  return true;
}

void HoopAutoplay::Swipe() {
  auto* swipe = HoopSwipeController::Instance();
  auto* hoop = HoopHoopController::Instance();
  BallPlayer& ball = *swipe->bPlayer;
  const engine::Vector3 b = ball.transform.Position();
  const engine::Quaternion rest = ball.initialRotation;
  const float g = std::fabs(engine::Physics::Gravity().y);
  const float step = engine::Rt().time.FixedDeltaTime();
  const float mass = ball.rb ? ball.rb->Mass() : 1.0f;

  float flight = 1.2f, turn = 0, speed = 0;
  bool solved = false;
  for (int pass = 0; pass < 3; ++pass) {
    const engine::Vector3 aimAt = hoop->tHoop->Position() + hoopVelocity_ * flight;
    const float dx = aimAt.x - b.x, dz = aimAt.z - b.z;
    const float target = std::atan2(dx, dz);
    // The turn whose throw heads at the hoop: the heading falls as the turn grows.
    float lo = -89, hi = 89;
    for (int i = 0; i < 40; ++i) {
      const float mid = 0.5f * (lo + hi);
      if (Azimuth(ThrowDirection(rest, mid)) > target) lo = mid;
      else hi = mid;
    }
    turn = 0.5f * (lo + hi);
    const engine::Vector3 d = ThrowDirection(rest, turn);
    const float horizontal = std::hypot(d.x, d.z);
    if (horizontal <= 1e-4f) return;
    const float tanE = d.y / horizontal;
    const float cosE = horizontal / std::sqrt(horizontal * horizontal + d.y * d.y);
    const float dist = std::hypot(dx, dz);
    // Stepped flight falls about g*step*t/2 below the smooth arc; aim that much higher.
    const float height = aimAt.y - b.y + 0.5f * g * step * flight;
    const float denom = 2 * cosE * cosE * (dist * tanE - height);
    if (denom <= 0) return;
    speed = std::sqrt(g * dist * dist / denom);
    flight = dist / (speed * cosE);
    solved = std::isfinite(speed);
  }
  if (!solved) return;
  float force = speed * mass / step;
  if (aim == Aim::Bad) force *= 0.55f;
  const float angle = Invert(swipe->curveSwipe, turn, -90, 90);
  const float length = Invert(swipe->curveForce, force, HoopSwipeController::kMinSwipePixels, 4000);
  const float phi = (angle + 90) * engine::Mathf::Deg2Rad;
  const engine::Vector2 from{swipeStartX, swipeStartY};
  // The swipe reading takes the ball's x off the pixel distance; put it back.
  const engine::Vector2 to{from.x + length * std::cos(phi) + ball.currentPosition.x, from.y + length * std::sin(phi)};
  engine::Input::Current().InjectSwipe(from, to, swipeFrames);
  ++swipes;
}
