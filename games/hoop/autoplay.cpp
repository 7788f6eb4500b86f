/*
 * Plays the hoop game by itself: it reads what the scene shows and answers with injected touches.
 * Each frame Update looks up its objects, tracks how the rim and the ball move, works out which
 * screen is up and, once the ball has rested for the think time, taps the power button or swipes.
 * Swipe solves the throw first, then turns its speed and lean into a stroke. Positions from the
 * previous frame and two timestamps carry over between frames; a negative timestamp means unset.
 */
#include "games/hoop/autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/hoop/scene_names.h"
#include "games/hoop/scene_values.h"
#include "toolkit/on_screen.h"
#include "toolkit/swipe_launch_aim.h"

namespace {

namespace v = hoop_scene;
namespace names = hoop_names;

// Gravity on a court.
constexpr float kGravity = 9.81f;
// A swipe that does not throw (released before play) is tried again after this long.
constexpr double kRetrySeconds = 1.5;
// A poor player swipes about half as long as the throw needs.
constexpr float kPoorSwipeShare = 0.55f;

// The swipe length that throws at `speed`: the design's speed grows linearly with the length.
float SwipeLengthFor(float speed) {
  // A speed halfway between the two limits gives the middle length; one beyond either limit gets
  // the nearest allowed length.
  const float share = (speed - v::kThrowSpeedAtShortestSwipe) / (v::kThrowSpeedAtMaxSwipe - v::kThrowSpeedAtShortestSwipe);
  return engine::Mathf::Clamp(v::kShortestSwipe + share * (v::kMaxSwipe - v::kShortestSwipe), v::kShortestSwipe,
                              v::kMaxSwipe);
}

}  // namespace

void AttachHoopAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "HoopAutoplay").AddComponent<HoopAutoplay>();
  autoplay.usePower = mode == AutoplayMode::Power;
}

// Retried each frame until ball, hoop and end panel are found. The end panel is looked up last and
// stands for the whole canvas, so once it is found the other panels are not searched again.
bool HoopAutoplay::Resolve() {
  if (ball_ && hoop_ && panelEnd_) return true;
  // Looked up once by name; afterwards only what shows is read.
  if (!ball_)
    if (engine::GameObject* b = engine::GameObject::Find(names::kPlayerBall)) {
      ball_ = &b->transform;
      ballLook_ = b->GetComponent<engine::Renderer>();
    }
  if (!hoop_)
    if (engine::GameObject* h = engine::GameObject::Find(names::kHoop)) hoop_ = &h->transform;
  if (!panelEnd_)
    if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
      auto child = [&](const char* name) { return FindObjectUnder(*canvas, name); };
      panelInGame_ = child(names::kPanelInGame);
      panelTuto_ = child(names::kPanelTuto);
      panelDecount_ = child(names::kPanelDecountTimer);
      panelBonus_ = child(names::kPanelBonus);
      if (engine::GameObject* image = child(names::kImageTimer)) countdown_ = image->GetComponent<engine::Image>();
      if (engine::GameObject* button = child(names::kPowerButton)) powerButton_ = button->GetComponent<engine::Image>();
      panelEnd_ = child(names::kPanelEnd);
    }
  return ball_ && hoop_ && panelEnd_;
}

// The order decides when panels overlap: the end panel beats the tutorial, which beats the
// countdown. A countdown showing "GO" falls through to the in-game check.
HoopAutoplay::Screen HoopAutoplay::WhatShows() const {
  if (Shows(panelEnd_)) return Screen::Over;
  if (Shows(panelTuto_)) return Screen::Tutorial;
  if (Shows(panelDecount_)) {
    // "GO" is up as play begins.
    const bool go = countdown_ && countdown_->sprite && countdown_->sprite->name == names::kTimerGoSprite;
    if (!go) return Screen::Countdown;
  }
  return Shows(panelInGame_) ? Screen::Play : Screen::Waiting;
}

// Compares with the position of the previous call, so it must run every frame; the first call has
// nothing to compare and returns false.
bool HoopAutoplay::BallWaits() {
  const engine::Vector3 at = ball_->Position();
  const bool still = haveBall_ && engine::Vector3::Distance(at, lastBall_) < 1e-4f;
  lastBall_ = at;
  haveBall_ = true;
  if (!still || std::fabs(at.y - v::kBallStart.y) > 0.01f) return false;
  // Drawn, fully opaque, and inside the picture.
  if (!ballLook_ || !ballLook_->IsActiveAndEnabled()) return false;
  if (const auto& look = ballLook_->sharedMaterial(); look && look->HasProperty("alphaColor") &&
                                                     look->GetFloat("alphaColor") < 0.99f)
    return false;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector3 seen = camera->WorldToViewportPoint(at);
  return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

bool HoopAutoplay::PowerLooksReady() const {
  if (!Shows(panelBonus_) || !powerButton_ || !powerButton_->gameObject.ActiveInHierarchy()) return false;
  return powerButton_->EffectiveAlpha() > 0.9f;
}

void HoopAutoplay::TapPower() {
  // The overlay canvas puts its elements' world positions at their screen points.
  const engine::Vector3 at = powerButton_->transform.Position();
  engine::Input::Current().InjectTap({at.x, at.y});
  powerTapped = true;
}

void HoopAutoplay::Update() {
  if (!Resolve()) return;
  engine::Runtime& rt = engine::Rt();
  const float dt = rt.time.DeltaTime();
  const engine::Vector3 hoopNow = hoop_->Position();
  // While time stands still the last velocity is kept, which avoids dividing by zero.
  if (haveHoop_ && dt > 0) hoopVelocity_ = (hoopNow - lastHoop_) * (1.0f / dt);
  lastHoop_ = hoopNow;
  haveHoop_ = true;
  const bool waits = BallWaits();

  const Screen screen = WhatShows();
  if (screen != Screen::Tutorial && screen != Screen::Play) {
    waitingSince_ = -1;
    return;
  }
  auto& input = engine::Input::Current();
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  // Real time keeps both waits independent of the time scale.
  const double now = rt.time.RealtimeSinceStartup();
  if (!waits) {
    // Once the ball moves the retry wait is dropped, so the next swipe needs just the think time.
    waitingSince_ = -1;
    swipedAt_ = -1;
    return;
  }
  if (waitingSince_ < 0) waitingSince_ = now;
  if (now - waitingSince_ < thinkTime) return;
  if (swipedAt_ >= 0 && now - swipedAt_ < kRetrySeconds) return;
  if (screen == Screen::Play && usePower && !powerTapped && PowerLooksReady()) {
    TapPower();
    return;
  }
  Swipe();
  // Set even when Swipe found no throw, so that case also waits before the next try.
  swipedAt_ = now;
}

void HoopAutoplay::Swipe() {
  const engine::Vector3 b = ball_->Position();
  float flight = 1.2f, turn = 0, speed = 0;
  // Flight time and aim depend on each other, so they are refined in turn. With a rim moving at 1
  // unit/s, the first pass aims 1.2 units ahead; if that throw takes 0.9 s, the next aims 0.9
  // ahead.
  for (int pass = 0; pass < 3; ++pass) {
    // Where the rim will be when the ball comes down, from how it has been moving.
    const engine::Vector3 aim = hoop_->Position() + hoopVelocity_ * flight;
    const float dx = aim.x - b.x, dz = aim.z - b.z;
    const float heading = std::atan2(dx, dz);
    // The lean whose throw heads at the rim.
    turn = TurnForHeading(v::kPlayerBallPitch, heading, 89);
    const float dist = std::hypot(dx, dz);
    float cosE = 0;
    const engine::Vector3 d = SwipeLaunchDirection(v::kPlayerBallPitch, turn);
    if (!BallisticLaunchSpeed(d, dist, aim.y - b.y, kGravity, speed, cosE)) return;
    flight = dist / (speed * cosE);
  }
  float length = SwipeLengthFor(speed);
  // Here aim is the member again; the loop's vector of that name is out of scope.
  if (aim == Aim::Bad) length *= kPoorSwipeShare;
  const float lean = turn / v::kSwipeTurnPerLean * engine::Mathf::Deg2Rad;
  // No lean gives a stroke straight up; a positive lean tilts it left.
  const engine::Vector2 stroke{-length * std::sin(lean), length * std::cos(lean)};

  // From the ball as the screen shows it, kept on the screen.
  engine::Runtime& rt = engine::Rt();
  const float width = static_cast<float>(rt.screen.width), height = static_cast<float>(rt.screen.height);
  engine::Vector2 from{width * 0.5f, height * 0.25f};
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 seen = camera->WorldToScreenPoint(b);
    from = {seen.x, seen.y};
  }
  // Keeps both ends on the screen: at width 1080, a stroke of -200 must start between 200 and
  // 1080.
  from.x = engine::Mathf::Clamp(from.x, std::max(0.0f, -stroke.x), std::min(width, width - stroke.x));
  from.y = engine::Mathf::Clamp(from.y, 0.0f, std::max(0.0f, height - stroke.y));
  engine::Input::Current().InjectSwipe(from, from + stroke, swipeFrames);
  ++swipes;
}
