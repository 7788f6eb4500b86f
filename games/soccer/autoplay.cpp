/*
 * Works in a cycle driven by Update: it waits for the ball to rest in its place before the camera,
 * looks at the players twice to measure their speed, then injects one tap or one swipe. Kick
 * offers points on the goal line to PlanKick, which turns a point back into a lean and a length by
 * inverting the kick's design, and Swipe performs the best of them. What Resolve found, the
 * players in seen_ and the times waitingSince_ and swipedAt_ persist between frames. The first
 * look must precede the second, because speed is measured from the earlier position.
 */
#include "games/soccer/autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "games/soccer/scene_names.h"
#include "games/soccer/scene_values.h"
#include "toolkit/on_screen.h"
#include "toolkit/swipe_launch_aim.h"

namespace {

namespace v = soccer_scene;
namespace names = soccer_names;

// How many goals the Play mode scores before it misses on purpose.
constexpr int kPolicyGoals = 3;
// A swipe that did not kick (released as play stopped) is tried again after this long.
constexpr double kRetrySeconds = 1.5;
// A swipe leaning this far sends the ball wide of the goal from every spot.
constexpr float kMissLean = 70;
// Room it leaves between the ball and a player or a post.
constexpr float kMargin = 0.06f;
// Where in the mouth it aims: across the goal, short of the posts, at about half the bar's height.
constexpr float kAimReach = 1.2f;
// Seventeen points over a width of 2.4 lie 0.15 apart, and the odd count puts one (i = 8) exactly
// in the centre.
constexpr int kAimPoints = 17;
constexpr float kAimHeight = 0.45f;

// Where a kick turned `turn` degrees heads, in the rig's frame.
engine::Vector3 KickDirection(float turn) { return SwipeLaunchDirection(v::kBallPitch, turn); }

// Radians, zero along +z and positive towards +x, hence x as the first argument.
float Heading(engine::Vector3 d) { return std::atan2(d.x, d.z); }

// The swipe length that kicks at `speed`: the design's speed grows linearly with the length.
float SwipeLengthFor(float speed) {
  // Not clamped: PlanKick rejects speeds outside the two design speeds before it calls this. A
  // speed midway between them gives a share of 0.5 and so the middle length.
  const float share = (speed - v::kSpeedAtShortestSwipe) / (v::kSpeedAtLongSwipe - v::kSpeedAtShortestSwipe);
  return v::kShortestSwipe + share * (v::kLongSwipe - v::kShortestSwipe);
}

// The waiting ball as the camera sees it: the rig holds both, so it is always at the same place in view.
engine::Vector3 BallInView() {
  // Both places are in the rig's frame. Undoing the camera's pitch turns their difference into the
  // camera's own axes, so no world position is needed.
  const engine::Vector3 offset = v::kBallLocal - v::kCameraLocal;
  return engine::Quaternion::Inverse(engine::Quaternion::Euler(v::kCameraPitch, 0, 0)) * offset;
}

}  // namespace

void AttachSoccerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "SoccerAutoplay").AddComponent<SoccerAutoplay>();
  autoplay.goalsBeforeMissing = kPolicyGoals;
  autoplay.usePower = mode == AutoplayMode::Power;
}

bool SoccerAutoplay::Resolve() {
  // While one of these is empty the whole lookup runs again on the next frame, and Update does
  // nothing until it succeeds.
  if (ball_ && postLeft_ && end_) return true;
  auto transformOf = [](const char* name) -> engine::Transform* {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? &go->transform : nullptr;
  };
  // Looked up once by name; afterwards only what shows is read.
  ball_ = transformOf(names::kBall);
  postLeft_ = transformOf(names::kPostLeft);
  postRight_ = transformOf(names::kPostRight);
  keeper_ = transformOf(names::kKeeper);
  defenders_ = transformOf(names::kDefenderSpawn);
  if (engine::GameObject* goal = engine::GameObject::Find(names::kGoal)) {
    const char* targetNames[] = {names::kTargetBottomLeft, names::kTargetTopLeft, names::kTargetBottomRight,
                                 names::kTargetTopRight};
    // The targets start inactive, so they are searched for beneath the goal, which is active from
    // the start.
    for (size_t i = 0; i < targets_.size(); ++i)
      if (engine::Transform* t = goal->transform.FindDeep(targetNames[i])) targets_[i] = &t->gameObject;
  }
  if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
    auto child = [&](const char* name) { return FindObjectUnder(*canvas, name); };
    tuto_ = child(names::kTutoPanel);
    decount_ = child(names::kDecountPanel);
    scorePanel_ = child(names::kScorePanel);
    powerPanel_ = child(names::kPowerPanel);
    if (engine::GameObject* label = child(names::kScoreText)) score_ = label->GetComponent<engine::Text>();
    if (engine::GameObject* label = child(names::kPowerCount)) powerCount_ = label->GetComponent<engine::Text>();
    end_ = child(names::kEndPanel);
  }
  // The keeper, the defenders and the two labels may be absent; the methods that use them test for
  // that.
  return ball_ && postLeft_ && postRight_ && end_;
}

SoccerAutoplay::Screen SoccerAutoplay::WhatShows() const {
  // The first match wins: an end panel over a score panel that is still visible reads as Over.
  if (Shows(end_)) return Screen::Over;
  if (Shows(tuto_)) return Screen::Tutorial;
  if (Shows(decount_)) return Screen::Countdown;
  return Shows(scorePanel_) ? Screen::Play : Screen::Waiting;
}

// Must run once a frame, since it compares the ball with its place on the previous call. The
// earliest true is the fourth call: the first has nothing to compare with, and three still ones
// must follow.
bool SoccerAutoplay::BallWaits() {
  const engine::Vector3 at = ball_->Position();
  const bool still = haveBall_ && engine::Vector3::Distance(at, lastBall_) < 1e-4f;
  lastBall_ = at;
  haveBall_ = true;
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || stillFrames_ < 3) return false;
  // Stillness is not enough, because a ball that came to rest on the pitch is still too; it must
  // also be where the rig holds it.
  return engine::Vector3::Distance(camera->WorldToCameraPoint(at), BallInView()) < 0.01f;
}

int SoccerAutoplay::LabelNumber(const engine::Ref<engine::Text>& label) const {
  if (!label) return 0;
  const std::string& text = label->text();
  int value = 0;
  // Reads the leading digits: "03" gives 3. Text without leading digits leaves the value at 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void SoccerAutoplay::LookAtPlayers(bool firstLook, float sinceFirst) {
  // Copied first, because note() overwrites seen_ from index 0 while it still needs the earlier
  // positions.
  std::array<Seen, 8> before = seen_;
  const int beforeCount = seenCount_;
  seenCount_ = 0;
  auto note = [&](engine::Transform& body, engine::Vector3 size) {
    // Players beyond the array's eight places are left out.
    if (seenCount_ >= static_cast<int>(seen_.size())) return;
    Seen s;
    s.body = &body;
    s.at = body.Position();
    s.first = s.at;
    s.halfWidth = size.x * 0.5f;
    s.height = size.y;
    // An up vector above 0.95 means a tilt of less than about 18 degrees.
    s.upright = body.Up().y > 0.95f;
    // Matched by body, not by index, as players may have gone since the first look. One that is
    // new keeps its present place as its first, and so gets no velocity.
    if (!firstLook)
      for (int i = 0; i < beforeCount; ++i)
        if (before[static_cast<size_t>(i)].body == &body) s.first = before[static_cast<size_t>(i)].first;
    // An average over the whole wait: 0.2 units in 0.4 s gives 0.5 units a second.
    if (sinceFirst > 0) s.velocity = (s.at - s.first) * (1.0f / sinceFirst);
    seen_[static_cast<size_t>(seenCount_++)] = s;
  };
  if (keeper_ && keeper_->gameObject.ActiveInHierarchy()) note(*keeper_, v::kKeeperSize);
  if (!defenders_) return;
  for (engine::Transform* holder : defenders_->Children()) {
    if (!holder->gameObject.ActiveInHierarchy()) continue;
    for (engine::Transform* figure : holder->Children())
      if (engine::Transform* body = figure->Find(names::kDefenderBody); body && body->gameObject.ActiveInHierarchy())
        note(*body, v::kDefenderSize);
  }
}

bool SoccerAutoplay::AnyoneFalling() const {
  for (int i = 0; i < seenCount_; ++i)
    if (!seen_[static_cast<size_t>(i)].upright) return true;
  return false;
}

void SoccerAutoplay::Update() {
  if (!Resolve()) return;
  engine::Runtime& rt = engine::Rt();
  const Screen screen = WhatShows();
  // Asked before the screen is checked, so the count of still frames goes on under every panel.
  const bool waits = BallWaits();
  if (screen != Screen::Tutorial && screen != Screen::Play) {
    waitingSince_ = -1;
    return;
  }
  auto& input = engine::Input::Current();
  // An injected swipe lasts several frames; starting another action before it ends would mix the
  // two.
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  const double now = rt.time.RealtimeSinceStartup();
  if (!waits) {
    waitingSince_ = -1;
    ballLeft_ = true;
    return;
  }
  // The kick is over once the ball has flown and come back.
  if (kickPending_ && ballLeft_ && screen == Screen::Play) {
    kickPending_ = false;
    // Compares with the label as it was before the kick, so a goal worth several points still
    // counts once.
    if (LabelNumber(score_) > scoreBefore_) ++goals;
  }
  // First frame of the wait: only record where everyone stands. The velocities come from the
  // second look below.
  if (waitingSince_ < 0) {
    waitingSince_ = now;
    LookAtPlayers(true, 0);
    return;
  }
  const double looked = now - waitingSince_;
  if (looked < thinkTime) return;
  // If the swipe worked, the ball leaves and the wait starts afresh. If not, waitingSince_ still
  // stands and this delay alone spaces the attempts.
  if (swipedAt_ >= 0 && now - swipedAt_ < kRetrySeconds) return;
  LookAtPlayers(false, static_cast<float>(looked));
  // The wait is kept, so this is asked again each frame until the fallen figure has gone.
  if (AnyoneFalling()) return;
  // TapSomeone comes last because it acts: it must not run unless all the other conditions hold.
  if (screen == Screen::Play && usePower && Shows(powerPanel_) && LabelNumber(powerCount_) > 0 && TapSomeone()) {
    // Look again once it has gone.
    waitingSince_ = -1;
    return;
  }
  Kick(screen);
  swipedAt_ = now;
}

bool SoccerAutoplay::TapSomeone() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  engine::Runtime& rt = engine::Rt();
  // The keeper, when it shows, is noted before the defenders and so is tapped first.
  for (int i = 0; i < seenCount_; ++i) {
    const Seen& s = seen_[static_cast<size_t>(i)];
    // Its upper part: clear of the ball in front of it.
    const engine::Vector3 p = camera->WorldToScreenPoint(s.at + engine::Vector3(0, s.height * 0.65f, 0));
    // A point behind the camera or off the screen cannot be tapped.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > rt.screen.width || p.y > rt.screen.height) continue;
    engine::Input::Current().InjectTap({p.x, p.y});
    ++taps;
    return true;
  }
  return false;
}

// Works backwards from the point to the heading, the turn, the speed and the length. The three
// outputs are written only when the kick is possible.
bool SoccerAutoplay::PlanKick(engine::Vector3 aimPoint, float& lean, float& length, float& clearance) const {
  const engine::Vector3 b = ball_->Position();
  const engine::Vector3 goalCentre = (postLeft_->Position() + postRight_->Position()) * 0.5f;
  // The rig faces the goal's centre: a kick without lean heads there.
  const float rigYaw = std::atan2(goalCentre.x - b.x, goalCentre.z - b.z);
  const float wanted = std::atan2(aimPoint.x - b.x, aimPoint.z - b.z) - rigYaw;
  const float turn = TurnForHeading(v::kBallPitch, wanted, 63);
  const engine::Vector3 d = KickDirection(turn);
  // Kicks with the turn just found to check it: more than 0.01 rad (about 0.6 degrees) off means
  // that heading is out of reach.
  if (std::fabs(Heading(d) - wanted) > 0.01f) return false;
  const float dist = std::hypot(aimPoint.x - b.x, aimPoint.z - b.z);
  float speed = 0, cosE = 0;
  if (!BallisticLaunchSpeed(d, dist, aimPoint.y - b.y, v::kGravity, speed, cosE)) return false;
  if (speed < v::kSpeedAtShortestSwipe || speed > v::kSpeedAtLongSwipe) return false;
  // The inverse of the swipe controller's curveSwipe, which multiplies the lean by the same
  // factor.
  lean = turn / v::kSwipeTurnPerLean;
  length = SwipeLengthFor(speed);

  // How near it passes each player where it crosses them, they moving on as they were.
  const float along = speed * cosE;
  const engine::Vector2 dir{(aimPoint.x - b.x) / dist, (aimPoint.z - b.z) / dist};
  // Stays at 10 when nobody is in the way; Kick caps it at 0.5 anyway.
  clearance = 10;
  for (int i = 0; i < seenCount_; ++i) {
    const Seen& s = seen_[static_cast<size_t>(i)];
    engine::Vector3 o = s.at;
    // Where the ball meets a moving player depends on when, and when depends on where. The first
    // pass takes the time to its present place, the second corrects it with the place it will have
    // moved to.
    for (int pass = 0; pass < 2; ++pass) {
      const float reach = (o.x - b.x) * dir.x + (o.z - b.z) * dir.y;
      o = s.at + s.velocity * (std::max(reach, 0.0f) / along);
    }
    const float reach = (o.x - b.x) * dir.x + (o.z - b.z) * dir.y;
    // Skips players behind the ball or more than 0.5 past the aim point.
    if (reach < 0 || reach > dist + 0.5f) continue;
    // Over its head passes clear.
    const float t = reach / along;
    const float ballY = b.y + speed * d.y / d.magnitude() * t - 0.5f * v::kGravity * t * t;
    if (ballY - v::kBallRadius > o.y + s.height) continue;
    // The cross product with the unit direction is the sideways distance from the ball's path.
    const float across = std::fabs((o.x - b.x) * dir.y - (o.z - b.z) * dir.x);
    clearance = std::min(clearance, across - s.halfWidth - v::kBallRadius - kMargin);
  }
  return true;
}

void SoccerAutoplay::Kick(Screen screen) {
  const bool miss = aim == Aim::Miss ||
                    (screen == Screen::Play && goalsBeforeMissing >= 0 && goals >= goalsBeforeMissing);
  if (screen == Screen::Play) {
    // Only kicks in Play are followed up, so tutorial kicks never add to goals.
    kickPending_ = true;
    ballLeft_ = false;
    scoreBefore_ = LabelNumber(score_);
  }
  if (miss) {
    // Towards the open side of the pitch.
    const engine::Vector3 b = ball_->Position();
    Swipe(b.x <= 0 ? kMissLean : -kMissLean, v::kModerateSwipe);
    return;
  }
  const engine::Vector3 goal = postLeft_->Parent() ? postLeft_->Parent()->Position() : engine::Vector3();
  const float floorY = goal.y;
  // These stand if no point can be reached: a straight swipe of moderate length.
  float bestLean = 0, bestLength = v::kModerateSwipe, bestValue = 0;
  bool found = false;
  auto consider = [&](engine::Vector3 point, float bonus) {
    float lean = 0, length = 0, clearance = 0;
    if (!PlanKick(point, lean, length, clearance)) return;
    // A clear target is worth more than any plain goal; among plain ones the clearest, then the most central.
    const float value =
        (clearance > 0 ? 100 + bonus : 0) + std::min(clearance, 0.5f) - 0.05f * std::fabs(point.x - goal.x);
    // A clear target 0.9 off centre with 0.5 to spare scores 1100.455, a clear centre point with
    // as much room 100.5, and one blocked by 0.1 scores -0.1. Values can be negative, so the first
    // candidate must be taken whatever its value.
    if (!found || value > bestValue) {
      found = true;
      bestLean = lean;
      bestLength = length;
      bestValue = value;
    }
  };
  for (const auto& target : targets_)
    if (Shows(target)) {
      // The height and side are the target's, but the depth is the goal line's, where PlanKick
      // expects its point.
      const engine::Vector3 t = target->transform.Position();
      consider({t.x, t.y, goal.z}, 1000);
    }
  for (int i = 0; i < kAimPoints; ++i) {
    const float x = goal.x - kAimReach + 2 * kAimReach * static_cast<float>(i) / (kAimPoints - 1);
    consider({x, floorY + kAimHeight, goal.z}, 0);
  }
  Swipe(bestLean, bestLength);
}

void SoccerAutoplay::Swipe(float lean, float length) {
  const float rad = lean * engine::Mathf::Deg2Rad;
  // Lean is measured from straight up, positive to the left: 0 gives (0, length), 90 gives
  // (-length, 0).
  const engine::Vector2 stroke{-length * std::sin(rad), length * std::cos(rad)};
  engine::Runtime& rt = engine::Rt();
  const float width = static_cast<float>(rt.screen.width), height = static_cast<float>(rt.screen.height);
  engine::Vector2 from{width * 0.5f, height * 0.2f};
  if (const engine::Camera* camera = engine::Camera::main()) {
    const engine::Vector3 seen = camera->WorldToScreenPoint(ball_->Position());
    from = {seen.x, seen.y};
  }
  // Moves the start so that both ends stay on the screen: on a width of 1000, a stroke of -300
  // starts at 300 or more, one of +300 at 700 or less.
  from.x = engine::Mathf::Clamp(from.x, std::max(0.0f, -stroke.x), std::min(width, width - stroke.x));
  from.y = engine::Mathf::Clamp(from.y, 0.0f, std::max(0.0f, height - stroke.y));
  engine::Input::Current().InjectSwipe(from, from + stroke, swipeFrames);
  ++kicks;
}
