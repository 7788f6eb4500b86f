/*
 * Turns a drag of the pointer into one kick of the ball. While the button is held, Update collects
 * positions in swipePos; the press restarts the path, the clock and the start point, and the
 * release leads to CalculateRotation, which checks the limits and calls Launch. Input is ignored
 * unless the ball is ready and the game is in TUTO or IN_GAME.
 */
#include "games/soccer/soccer_swipe_controller.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "games/soccer/soccer_ball.h"

namespace {

engine::Vector2 Pointer() {
  const engine::Vector3 p = engine::Input::Current().MousePosition();
  return {p.x, p.y};
}

float DirectionAngle(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }

}  // namespace

void SoccerSwipeController::Awake() {
  MonoSingleton<SoccerSwipeController>::Awake();
  // A swipe takes a few dozen samples; the path keeps its room from one swipe to the next.
  swipePos.reserve(256);
}

void SoccerSwipeController::Update() {
  SoccerBall* ball = bPlayer.Get();
  auto* controller = GenericGameController::Instance();
  if (!ball || !ball->bTargetReady || !controller) return;
  if (controller->gameState != GameState::TUTO && controller->gameState != GameState::IN_GAME) return;
  auto& input = engine::Input::Current();
  if (input.GetMouseButton(0)) {
    const engine::Vector2 at = Pointer();
    if (engine::Vector2::Distance(at, lastSwipe) > 0.035f) {
      swipePos.push_back(at);
      lastSwipe = at;
    }
  }
  if (input.GetMouseButtonDown(0)) {
    // The sampling above also ran for this press, so its point is dropped here; lastSwipe at the
    // origin lets a resting pointer be sampled again in the next frame.
    swipePos.clear();
    lastSwipe = {0, 0};
    touchTimeStart_ = engine::Rt().time.Now();
    startPos_ = Pointer();
  }
  if (input.GetMouseButtonUp(0)) CalculateRotation();
}

void SoccerSwipeController::CalculateRotation() {
  touchTimeFinish_ = engine::Rt().time.Now();
  CalculateRotation(touchTimeFinish_ - touchTimeStart_, Pointer());
}

bool SoccerSwipeController::CalculateRotation(float timeSincePress, engine::Vector2 releasePoint) {
  timeInterval_ = timeSincePress;
  if (!(timeInterval_ > 0.03f && timeInterval_ < 1.5f)) return false;
  endPos_ = releasePoint;
  SoccerBall* ball = bPlayer.Get();
  if (!ball || !ball->bTargetReady || swipePos.empty()) return false;
  // A third along the path: 8 samples give index 2, so a late bend does not change the aim.
  const engine::Vector2 aimPoint = swipePos[swipePos.size() / 3];
  const engine::Vector2 aim = aimPoint - startPos_;
  // Up becomes 0 and left positive: a drag to the upper left at 135 degrees gives 45.
  const float angle = DirectionAngle(aim) - 90;
  if (!(angle > -85 && angle < 85)) return false;
  const float length = engine::Vector2::Distance(startPos_, endPos_);
  if (length < 100) return false;
  const float turn = curveSwipe.Evaluate(angle);
  const float force = curveForce.Evaluate(length);
  const float curl = swipePos.size() < 6 ? 0 : DifferenceAngle(aim);
  ball->Launch(force, turn, curl);
  return true;
}

float SoccerSwipeController::DifferenceAngle(engine::Vector2 LaunchAngle) const {
  if (swipePos.empty()) return 0;
  // Halves go to the even index, so 6 samples give 4; a single sample rounds to 1 and is capped to
  // 0.
  const size_t k = static_cast<size_t>(std::nearbyint(static_cast<double>(swipePos.size()) * 0.75));
  const engine::Vector2 late = swipePos[std::min(k, swipePos.size() - 1)] - startPos_;
  const float a = LaunchAngle.magnitude(), b = late.magnitude();
  if (a <= 0 || b <= 0) return 0;
  // Rounding can carry the quotient past 1, where acos gives NaN.
  const float cosine = engine::Mathf::Clamp(engine::Vector2::Dot(LaunchAngle, late) / (a * b), -1.0f, 1.0f);
  const float e = std::acos(cosine) * engine::Mathf::Rad2Deg;
  // acos gives no side, so the sign comes from the two directions: 90 then 105 degrees is +15.
  return DirectionAngle(LaunchAngle) < DirectionAngle(late) ? e : -e;
}
