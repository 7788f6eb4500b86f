#include "games/jumper/autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"
#include "toolkit/on_screen.h"

namespace {

namespace v = jumper_scene;
namespace names = jumper_names;

// The steering's design: a full tilt (1 g) moves the player 10 units/s.
constexpr float kTiltSpeed = 10;
// A platform's top lies half its thickness above its centre.
constexpr float kTopAbove = v::kPlatformThickness / 2;
// How far from a platform's centre the player still lands on it, with room for a late correction.
constexpr float kLandingReach = v::kPlatformWidth / 2 + v::kPlayerHalfWidth - 0.6f;
// A landing needs the feet this far above the top at the apex.
constexpr float kApexClearance = 0.4f;
// Room kept around an enemy.
constexpr float kEnemyMargin = 0.6f;
// Rising this fast right after falling is a bounce: what came before it is another flight.
constexpr float kBounceJump = 20;
// The flight is checked at these steps, up to the landing.
constexpr float kPathStep = 0.03f;
constexpr float kLongestLook = 3;
// The shot leaves the shoot point toward a point 60 local units above it, at the tap's place across the aim range.
constexpr float kShotRise = 60 + v::kShootPointY;
// A tap presses in one frame and lifts in the next.
constexpr double kTapSeconds = 0.1;
// Shots only at enemies this far above, where the aim is steady.
constexpr float kShootAbove = 4;
// Platforms whose tops are this close count as one height when choosing.
constexpr float kSameHeight = 0.5f;

// Time for the feet, now at `feet` moving at vy, to come down to `top` (negative when they never get there).
float TimeDownTo(float feet, float vy, float top) {
  const float disc = vy * vy + 2 * v::kGravity * (feet - top);
  if (disc < 0) return -1;
  return (vy + std::sqrt(disc)) / v::kGravity;
}

}  // namespace

void AttachJumperAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "JumperAutoplay").AddComponent<JumperAutoplay>();
  autoplay.mode = mode;
}

bool JumperAutoplay::Resolve() {
  if (player_ && holder_ && panelEnd_ && camera_) return true;
  // Looked up once by name; afterwards only what shows is read.
  if (!player_)
    if (engine::GameObject* p = engine::GameObject::Find(names::kPlayer)) player_ = &p->transform;
  if (!holder_)
    if (engine::GameObject* h = engine::GameObject::Find(names::kHolder)) holder_ = &h->transform;
  if (!camera_) camera_ = engine::Camera::main();
  if (!panelEnd_)
    if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
      auto child = [&](const char* name) { return FindObjectUnder(*canvas, name); };
      parentGame_ = child(names::kParentGame);
      panelTuto_ = child(names::kPanelTuto);
      panelPower_ = child(names::kPanelPower);
      if (engine::GameObject* s = child(names::kScoreText)) score_ = s->GetComponent<engine::Text>();
      if (engine::GameObject* s = child(names::kShootNumberText)) shots_ = s->GetComponent<engine::Text>();
      panelEnd_ = child(names::kPanelEnd);
    }
  return player_ && holder_ && panelEnd_ && camera_;
}

int32_t JumperAutoplay::LabelValue(const engine::Ref<engine::Text>& label, int32_t otherwise) const {
  if (!label || !label->gameObject.ActiveInHierarchy()) return otherwise;
  const std::string& text = label->text();
  int32_t value = otherwise;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : otherwise;
}

// What an object of the level is, by the name it is drawn under, with its size; false for what a falling player
// passes by (breaking platforms, pickups).
bool JumperAutoplay::Classify(const std::string& name, Seen& s) {
  const std::string_view n = name;
  s.halfWidth = v::kPlatformWidth / 2;
  s.halfHeight = v::kPlatformThickness / 2;
  if (n == names::kPlatform || n == names::kBonusPlatform || n == names::kStartPlatform) {
    s.kind = Kind::Landing;
  } else if (n == names::kPlatformFade) {
    s.kind = Kind::Fading;
  } else if (n == names::kEnemyShip) {
    s.kind = Kind::Enemy;
    s.halfWidth = v::kShipWidth / 2;
    s.halfHeight = v::kShipHeight / 2;
  } else if (n == names::kEnemySpike) {
    s.kind = Kind::Enemy;
    s.halfWidth = v::kSpikeWidth / 2;
    s.halfHeight = v::kSpikeHeight / 2;
  } else if (n == names::kEnemyHole) {
    s.kind = Kind::Enemy;
    s.halfWidth = s.halfHeight = v::kHoleSize / 2;
  } else {
    return false;
  }
  return true;
}

void JumperAutoplay::LookAtLevel() {
  levelCount_ = 0;
  const engine::Vector3 low = camera_->ViewportToWorldPoint({0, 0, v::kLevelZ});
  const engine::Vector3 high = camera_->ViewportToWorldPoint({1, 1, v::kLevelZ});
  for (engine::Transform* child : holder_->Children()) {
    const engine::GameObject& go = child->gameObject;
    if (!go.ActiveInHierarchy() || levelCount_ >= kMaxSeen) continue;
    Seen& s = level_[levelCount_];
    if (!Classify(go.name, s)) continue;
    const engine::Vector3 at = child->Position();
    if (at.x < low.x - 2 || at.x > high.x + 2 || at.y < low.y - 2 || at.y > high.y + 2) continue;
    s.object = &go;
    s.at = at;
    ++levelCount_;
  }
}

void JumperAutoplay::TrackFlight(engine::Vector3 p, double now) {
  // Only frames in which the player moved count: between physics steps it stands still on screen.
  if (seen_ > 0 && heights_[kHistory - 1] == p.y) return;
  std::copy(heights_ + 1, heights_ + kHistory, heights_);
  std::copy(times_ + 1, times_ + kHistory, times_);
  heights_[kHistory - 1] = p.y;
  times_[kHistory - 1] = now;
  seen_ = std::min(seen_ + 1, kHistory);
  if (seen_ < 2) return;
  const float dt = static_cast<float>(times_[kHistory - 1] - times_[kHistory - 2]);
  const float step = dt > 0 ? (heights_[kHistory - 1] - heights_[kHistory - 2]) / dt : 0;
  // Falling, then rising fast: a bounce (a rise that only looks uneven between physics steps is not one).
  if (lastStep_ <= 0 && step > kBounceJump) {
    seen_ = 2;
    // A fading platform under the bounce goes soon after: another one is aimed at next.
    const float feet = heights_[kHistory - 2] - v::kPlayerHalfHeight;
    for (int i = 0; i < levelCount_; ++i) {
      const Seen& s = level_[i];
      if (s.kind == Kind::Fading && std::fabs(s.at.x - p.x) < s.halfWidth + v::kPlayerHalfWidth &&
          std::fabs(s.at.y + kTopAbove - feet) < 1.5f)
        usedFade_ = s.object;
    }
  }
  lastStep_ = step;
}

float JumperAutoplay::VerticalSpeed() const {
  if (seen_ < 2) return 0;
  const double g = v::kGravity;
  double tMean = 0, zMean = 0;
  for (int i = kHistory - seen_; i < kHistory; ++i) {
    tMean += times_[i];
    zMean += heights_[i] + 0.5 * g * times_[i] * times_[i];
  }
  tMean /= seen_;
  zMean /= seen_;
  double cov = 0, var = 0;
  for (int i = kHistory - seen_; i < kHistory; ++i) {
    const double dt = times_[i] - tMean;
    cov += dt * (heights_[i] + 0.5 * g * times_[i] * times_[i] - zMean);
    var += dt * dt;
  }
  if (var <= 0) return 0;
  return static_cast<float>(cov / var - g * times_[kHistory - 1]);
}

bool JumperAutoplay::PathIsSafe(engine::Vector3 from, float vy, float targetX, float landTime) const {
  const float dx = targetX - from.x;
  const float end = std::min(landTime, kLongestLook);
  for (int i = 0; i < levelCount_; ++i) {
    const Seen& e = level_[i];
    if (e.kind != Kind::Enemy) continue;
    for (float t = 0; t <= end + kPathStep; t += kPathStep) {
      const float x = from.x + engine::Mathf::Sign(dx) * std::min(std::fabs(dx), kTiltSpeed * t);
      const float y = from.y + vy * t - 0.5f * v::kGravity * t * t;
      if (std::fabs(x - e.at.x) < e.halfWidth + v::kPlayerHalfWidth + kEnemyMargin &&
          std::fabs(y - e.at.y) < e.halfHeight + v::kPlayerHalfHeight + kEnemyMargin)
        return false;
    }
  }
  return true;
}

void JumperAutoplay::SteerToLanding(engine::Vector3 p, float vy) {
  const float feet = p.y - v::kPlayerHalfHeight;
  const float apexFeet = vy > 0 ? feet + vy * vy / (2 * v::kGravity) : feet;
  struct Landing {
    float top, x, dx, time;
  };
  Landing landings[kMaxSeen];
  int count = 0;
  for (int i = 0; i < levelCount_; ++i) {
    const Seen& s = level_[i];
    if (s.kind == Kind::Enemy || s.object == usedFade_) continue;
    const float top = s.at.y + kTopAbove;
    if (top > apexFeet - kApexClearance || (vy <= 0 && top > feet - 0.05f)) continue;
    const float t = TimeDownTo(feet, vy, top);
    const float dx = std::fabs(s.at.x - p.x);
    if (t < 0 || dx > kTiltSpeed * t + kLandingReach) continue;
    landings[count++] = {top, s.at.x, dx, t};
  }
  // The highest landing climbs fastest; among those at one height, the nearest.
  std::sort(landings, landings + count, [](const Landing& a, const Landing& b) {
    if (std::fabs(a.top - b.top) > kSameHeight) return a.top > b.top;
    return a.dx < b.dx;
  });
  for (int i = 0; i < count; ++i) {
    const Landing& l = landings[i];
    if (!PathIsSafe(p, vy, l.x, l.time)) continue;
    Tilt((l.x - p.x) / std::max(l.time - 0.05f, 0.05f));
    return;
  }
  // Nothing to land on safely: keep clear of the enemies, as near as possible to where the player is.
  float escape = p.x, escapeDist = engine::Mathf::Infinity;
  for (float x = -v::kWrapReentryX; x <= v::kWrapReentryX; x += 0.5f) {
    if (std::fabs(x - p.x) >= escapeDist || !PathIsSafe(p, vy, x, kLongestLook)) continue;
    escapeDist = std::fabs(x - p.x);
    escape = x;
  }
  Tilt((escape - p.x) * 4);
}

float JumperAutoplay::ClearColumnX(engine::Vector3 p) const {
  // Nothing of the level is ever placed past the random x range by more than a platform's half width: the strip
  // beyond it, on the player's side, is clear all the way down.
  const float clear = v::kMaxX + v::kPlatformWidth / 2 + v::kPlayerHalfWidth + 0.3f;
  return p.x < 0 ? -clear : clear;
}

void JumperAutoplay::MaybeShoot(engine::Vector3 p) {
  if (LabelValue(shots_, 0) <= 0 || !Shows(panelPower_)) return;
  auto& input = engine::Input::Current();
  const double now = engine::Rt().time.RealtimeSinceStartup();
  // One tap at a time: the last one has pressed and lifted.
  if (input.GetMouseButton(0) || now - aimedSince_ < kTapSeconds) return;
  const engine::Vector3 from = p + engine::Vector3{0, v::kShootPointY, 0};
  const Seen* nearest = nullptr;
  float nearestDist = engine::Mathf::Infinity;
  for (int i = 0; i < levelCount_; ++i) {
    const Seen& e = level_[i];
    if (e.kind != Kind::Enemy || e.at.y < from.y + kShootAbove) continue;
    if (aimedAt_.Get() == e.object && now - aimedSince_ < reaimSeconds) continue;
    if (std::fabs(kShotRise * (e.at.x - from.x) / (e.at.y - from.y)) > v::kAimHalfRange) continue;
    const float d = engine::Vector3::Distance(e.at, from);
    if (d < nearestDist) {
      nearestDist = d;
      nearest = &e;
    }
  }
  if (!nearest) return;
  const float localX = kShotRise * (nearest->at.x - from.x) / (nearest->at.y - from.y);
  const float share = (localX + v::kAimHalfRange) / (2 * v::kAimHalfRange);
  const engine::Screen& screen = engine::Rt().screen;
  input.InjectTap({share * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height)});
  aimedAt_ = const_cast<engine::GameObject*>(nearest->object);
  aimedSince_ = now;
  ++shotsTapped;
}

void JumperAutoplay::Tilt(float desiredSpeed) {
  engine::Input::Current().InjectTilt(engine::Mathf::Clamp(desiredSpeed / kTiltSpeed, -1.0f, 1.0f));
}

void JumperAutoplay::Update() {
  if (!Resolve()) return;
  const engine::Vector3 p = player_->Position();
  LookAtLevel();
  TrackFlight(p, engine::Rt().time.RealtimeSinceStartup());
  if (Shows(panelEnd_) || (!Shows(parentGame_) && !Shows(panelTuto_))) {
    Tilt(0);
    return;
  }
  const float vy = VerticalSpeed();
  const bool playing = Shows(parentGame_) && !Shows(panelTuto_);
  if (stopAtScore >= 0 && playing && LabelValue(score_, 0) >= stopAtScore) {
    Tilt((ClearColumnX(p) - p.x) * 4);
    return;
  }
  SteerToLanding(p, vy);
  if (mode == AutoplayMode::Power && playing) MaybeShoot(p);
}
