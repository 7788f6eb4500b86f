#include "games/jumper/autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"

namespace {

namespace v = jumper_scene;
namespace names = jumper_names;

// The steering's design: a full tilt (1 g) moves the player 10 units/s.
constexpr float kTiltSpeed = 10;
// Design bounce: the platform's top lies half its thickness above its centre.
constexpr float kTopAbove = v::kPlatformThickness / 2;
// How far from a platform's centre the player still lands on it, with room for a late correction.
constexpr float kLandingReach = v::kPlatformWidth / 2 + v::kPlayerHalfWidth - 0.6f;
// A landing needs the feet this far above the top at the apex.
constexpr float kApexClearance = 0.4f;
// Room kept around an enemy.
constexpr float kEnemyMargin = 0.6f;
// Rising this fast right after falling is a bounce: what came before it is another flight.
constexpr float kBounceJump = 20;
// The trajectory is checked at these steps, up to the landing.
constexpr float kPathStep = 0.03f;
constexpr float kLongestLook = 3;
// The shot leaves the shoot point toward a point 60 local units above it, at the tap's place across the aim range.
constexpr float kShotRise = 60 + v::kShootPointY;
// Shots only at enemies this far above, where the aim is steady.
constexpr float kShootAbove = 4;

bool Is(const engine::GameObject& go, const char* name) { return go.name == name; }

bool IsBouncing(const engine::GameObject& go) {
  return Is(go, names::kPlatform) || Is(go, names::kPlatformFade) || Is(go, names::kBonusPlatform) ||
         Is(go, names::kStartPlatform);
}

bool EnemySize(const engine::GameObject& go, float& halfWidth, float& halfHeight) {
  if (Is(go, names::kEnemyShip)) {
    halfWidth = v::kShipWidth / 2;
    halfHeight = v::kShipHeight / 2;
  } else if (Is(go, names::kEnemySpike)) {
    halfWidth = v::kSpikeWidth / 2;
    halfHeight = v::kSpikeHeight / 2;
  } else if (Is(go, names::kEnemyHole)) {
    halfWidth = halfHeight = v::kHoleSize / 2;
  } else {
    return false;
  }
  return true;
}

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
  if (player_ && holder_ && panelEnd_) return true;
  // Looked up once by name; afterwards only what shows is read.
  if (!player_)
    if (engine::GameObject* p = engine::GameObject::Find(names::kPlayer)) player_ = &p->transform;
  if (!holder_)
    if (engine::GameObject* h = engine::GameObject::Find(names::kHolder)) holder_ = &h->transform;
  if (!panelEnd_)
    if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
      auto child = [&](const char* name) -> engine::GameObject* {
        engine::Transform* t = canvas->transform.FindDeep(name);
        return t ? &t->gameObject : nullptr;
      };
      parentGame_ = child(names::kParentGame);
      panelTuto_ = child(names::kPanelTuto);
      panelPower_ = child(names::kPanelPower);
      if (engine::GameObject* s = child(names::kScoreText)) score_ = s->GetComponent<engine::Text>();
      if (engine::GameObject* s = child(names::kShootNumberText)) shots_ = s->GetComponent<engine::Text>();
      panelEnd_ = child(names::kPanelEnd);
    }
  return player_ && holder_ && panelEnd_;
}

bool JumperAutoplay::Shows(const engine::Ref<engine::GameObject>& panel) const {
  return panel && panel->ActiveInHierarchy();
}

int32_t JumperAutoplay::LabelValue(const engine::Ref<engine::Text>& label, int32_t otherwise) const {
  if (!label || !label->gameObject.ActiveInHierarchy()) return otherwise;
  const std::string& text = label->text();
  int32_t value = otherwise;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : otherwise;
}

bool JumperAutoplay::Visible(engine::Vector3 at) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector3 seen = camera->WorldToViewportPoint(at);
  return seen.x >= -0.05f && seen.x <= 1.05f && seen.y >= -0.05f && seen.y <= 1.05f;
}

float JumperAutoplay::VerticalSpeed() const {
  // A least-squares fit of the flight with the design's gravity over the frames since the last bounce.
  if (seen_ < 2) return 0;
  double tMean = 0, zMean = 0;
  const double g = v::kGravity;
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

void JumperAutoplay::CollectEnemies() {
  enemyCount_ = 0;
  for (engine::Transform* child : holder_->Children()) {
    const engine::GameObject& go = child->gameObject;
    Seen e;
    if (!go.ActiveInHierarchy() || !EnemySize(go, e.halfWidth, e.halfHeight)) continue;
    e.at = child->Position();
    if (!Visible(e.at) || enemyCount_ >= kMaxEnemies) continue;
    enemies_[enemyCount_++] = e;
  }
}

bool JumperAutoplay::PathIsSafe(engine::Vector3 from, float vy, float targetX, float landTime) const {
  const float dx = targetX - from.x;
  const float end = std::min(landTime, kLongestLook);
  for (float t = 0; t <= end + kPathStep; t += kPathStep) {
    const float x = from.x + engine::Mathf::Sign(dx) * std::min(std::fabs(dx), kTiltSpeed * t);
    const float y = from.y + vy * t - 0.5f * v::kGravity * t * t;
    for (int i = 0; i < enemyCount_; ++i) {
      const Seen& e = enemies_[i];
      if (std::fabs(x - e.at.x) < e.halfWidth + v::kPlayerHalfWidth + kEnemyMargin &&
          std::fabs(y - e.at.y) < e.halfHeight + v::kPlayerHalfHeight + kEnemyMargin)
        return false;
    }
  }
  return true;
}

float JumperAutoplay::ChooseTargetX(engine::Vector3 p, float vy) {
  const float feet = p.y - v::kPlayerHalfHeight;
  const float apexFeet = vy > 0 ? feet + vy * vy / (2 * v::kGravity) : feet;
  float bestX = p.x, bestTop = -engine::Mathf::Infinity, bestDx = engine::Mathf::Infinity, bestTime = 0;
  bool found = false;
  for (engine::Transform* child : holder_->Children()) {
    engine::GameObject& go = child->gameObject;
    if (!go.ActiveInHierarchy() || !IsBouncing(go) || (usedFade_ && usedFade_.Get() == &go)) continue;
    const engine::Vector3 at = child->Position();
    if (!Visible(at)) continue;
    const float top = at.y + kTopAbove;
    if (top > apexFeet - kApexClearance) continue;
    if (vy <= 0 && top > feet - 0.05f) continue;
    const float t = TimeDownTo(feet, vy, top);
    if (t < 0) continue;
    const float dx = std::fabs(at.x - p.x);
    if (dx > kTiltSpeed * t + kLandingReach) continue;
    if (!PathIsSafe(p, vy, at.x, t)) continue;
    // The highest landing climbs fastest; among equals, the nearest.
    if (top > bestTop + 0.5f || (std::fabs(top - bestTop) <= 0.5f && dx < bestDx)) {
      bestTop = top;
      bestDx = dx;
      bestX = at.x;
      bestTime = t;
      found = true;
    }
  }
  if (found) {
    Tilt((bestX - p.x) / std::max(bestTime - 0.05f, 0.05f));
    return bestX;
  }
  // Nothing to land on safely: keep clear of the enemies, as near as possible to where the player is.
  float escape = p.x;
  float escapeDist = engine::Mathf::Infinity;
  for (float x = -v::kWrapReentryX; x <= v::kWrapReentryX; x += 0.5f) {
    if (!PathIsSafe(p, vy, x, kLongestLook)) continue;
    if (std::fabs(x - p.x) < escapeDist) {
      escapeDist = std::fabs(x - p.x);
      escape = x;
    }
  }
  Tilt((escape - p.x) * 4);
  return escape;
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
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  const double now = engine::Rt().time.RealtimeSinceStartup();
  const engine::Vector3 from = p + engine::Vector3{0, v::kShootPointY, 0};
  engine::GameObject* nearest = nullptr;
  float nearestDist = engine::Mathf::Infinity;
  for (engine::Transform* child : holder_->Children()) {
    engine::GameObject& go = child->gameObject;
    float w, h;
    if (!go.ActiveInHierarchy() || !EnemySize(go, w, h)) continue;
    const engine::Vector3 at = child->Position();
    if (!Visible(at) || at.y < from.y + kShootAbove) continue;
    if (aimedAt_.Get() == &go && now - aimedSince_ < reaimSeconds) continue;
    const float localX = kShotRise * (at.x - from.x) / (at.y - from.y);
    if (std::fabs(localX) > v::kAimHalfRange) continue;
    const float d = engine::Vector3::Distance(at, from);
    if (d < nearestDist) {
      nearestDist = d;
      nearest = &go;
    }
  }
  if (!nearest) return;
  const engine::Vector3 at = nearest->transform.Position();
  const float localX = kShotRise * (at.x - from.x) / (at.y - from.y);
  const float share = (localX + v::kAimHalfRange) / (2 * v::kAimHalfRange);
  const engine::Screen& screen = engine::Rt().screen;
  input.InjectTap({share * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height)});
  aimedAt_ = nearest;
  aimedSince_ = now;
  ++shotsTapped;
}

void JumperAutoplay::Tilt(float desiredSpeed) {
  engine::Input::Current().InjectTilt(engine::Mathf::Clamp(desiredSpeed / kTiltSpeed, -1.0f, 1.0f));
}

void JumperAutoplay::Update() {
  if (!Resolve()) return;
  const double now = engine::Rt().time.RealtimeSinceStartup();
  const engine::Vector3 p = player_->Position();

  // The flight so far: heights by time, restarted at each bounce.
  if (seen_ == 0 || heights_[kHistory - 1] != p.y) {
    std::copy(heights_ + 1, heights_ + kHistory, heights_);
    std::copy(times_ + 1, times_ + kHistory, times_);
    heights_[kHistory - 1] = p.y;
    times_[kHistory - 1] = now;
    seen_ = std::min(seen_ + 1, kHistory);
    if (seen_ >= 2) {
      const float dt = static_cast<float>(times_[kHistory - 1] - times_[kHistory - 2]);
      const float step = dt > 0 ? (heights_[kHistory - 1] - heights_[kHistory - 2]) / dt : 0;
      // Falling, then rising fast: a bounce (a rise that only looks uneven between physics steps is not one).
      if (lastStep_ <= 0 && step > kBounceJump) {
        seen_ = 2;
        // A fading platform under the bounce breaks soon after: another one is aimed at next.
        for (engine::Transform* child : holder_->Children())
          if (Is(child->gameObject, names::kPlatformFade) &&
              std::fabs(child->Position().x - p.x) < v::kPlatformWidth / 2 + v::kPlayerHalfWidth &&
              std::fabs(child->Position().y + kTopAbove - (heights_[kHistory - 2] - v::kPlayerHalfHeight)) < 1.5f)
            usedFade_ = &child->gameObject;
      }
      lastStep_ = step;
    }
  }
  const float vy = VerticalSpeed();

  if (Shows(panelEnd_) || (!Shows(parentGame_) && !Shows(panelTuto_))) {
    Tilt(0);
    return;
  }
  CollectEnemies();
  const bool playing = Shows(parentGame_) && !Shows(panelTuto_);
  if (stopAtScore >= 0 && playing && LabelValue(score_, 0) >= stopAtScore) {
    Tilt((ClearColumnX(p) - p.x) * 4);
    return;
  }
  ChooseTargetX(p, vy);
  if (mode == AutoplayMode::Power && playing) MaybeShoot(p);
}
