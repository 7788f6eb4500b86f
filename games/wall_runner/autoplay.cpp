#include "games/wall_runner/autoplay.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/wall_runner/scene_names.h"
#include "games/wall_runner/scene_values.h"

namespace {
namespace v = wall_scene;
namespace n = wall_names;

// Centre to centre, a hazard touches the monkey within half of each size, and a little room is kept.
constexpr float kContact = v::kHazardSize / 2 + v::kPlayerRadius + 0.1f;
// A leap is started for what would arrive within the leap and this much more.
constexpr float kLookAheadSeconds = 0.45f;
// After landing the monkey needs this long before it could leave again.
constexpr float kStaySeconds = 0.12f;
// How long a look stays in mind to tell how fast something moves.
constexpr float kMemorySeconds = 0.25f;
// How much of each new look at the track's pace counts.
constexpr float kSpeedSmoothing = 0.2f;
// Something that seems to stand still is treated as coming slowly closer.
constexpr float kMinClosing = 0.5f;

int SideOf(float x) {
  if (x < -v::kWallX / 2) return -1;
  if (x > v::kWallX / 2) return 1;
  return 0;
}
}  // namespace

bool WallRunnerAutoplay::Resolve() {
  if (player_ && track_) return true;
  if (!player_)
    if (engine::GameObject* p = engine::GameObject::Find(n::kPlayer)) player_ = &p->transform;
  if (!track_)
    if (engine::GameObject* t = engine::GameObject::Find(n::kChunks)) {
      track_ = &t->transform;
      // What a person learns to tell apart on the track, by how it looks; only what shows is read later.
      watched_.clear();
      chunks_.clear();
      for (engine::Transform* chunk : t->transform.Children()) {
        const size_t from = watched_.size();
        for (auto* obj : chunk->gameObject.GetComponentsInChildren<engine::Transform>(true)) {
          const std::string_view name = obj->gameObject.name;
          if (name == n::kSpike || name == n::kThrower || name == n::kRock || name == n::kDropper)
            watched_.push_back({&obj->gameObject, Kind::Deadly});
          else if (name == n::kShield)
            watched_.push_back({&obj->gameObject, Kind::Shield});
        }
        chunks_.push_back({&chunk->gameObject, from, watched_.size()});
      }
      seen_.reserve(watched_.size());
    }
  if (engine::GameObject* canvas = engine::GameObject::Find(n::kCanvas)) {
    if (!tapToPlay_)
      if (engine::Transform* t = canvas->transform.FindDeep(n::kTapToPlay)) tapToPlay_ = &t->gameObject;
    if (!scoreLabel_)
      if (engine::Transform* t = canvas->transform.FindDeep(n::kPlayerScore)) scoreLabel_ = t->GetComponent<engine::Text>();
  }
  return player_ && track_;
}

int32_t WallRunnerAutoplay::ShownScore() const {
  if (!scoreLabel_) return 0;
  const std::string& text = scoreLabel_->text();
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void WallRunnerAutoplay::FollowTrack() {
  const float dt = engine::Rt().time.UnscaledDeltaTime();
  const float trackY = track_->Position().y;
  // The track's pace, as an eye takes it in: smoothed over a few frames.
  if (trackSeen_ && dt > 0) worldSpeed_ += (((lastTrackY_ - trackY) / dt) - worldSpeed_) * kSpeedSmoothing;
  lastTrackY_ = trackY;
  trackSeen_ = true;
}

void WallRunnerAutoplay::Look() {
  const float now = engine::Rt().time.UnscaledTime();
  const float py = player_->Position().y;
  seen_.clear();
  for (const ChunkWatch& c : chunks_) {
    engine::GameObject* chunk = c.chunk.Get();
    if (!chunk || !chunk->ActiveInHierarchy()) continue;
    for (size_t i = c.from; i < c.to; ++i) See(watched_[i], now, py);
  }
}

void WallRunnerAutoplay::See(Watched& w, float now, float py) {
  engine::GameObject* obj = w.object.Get();
  if (!obj || !obj->ActiveInHierarchy()) {
    w.lastSeen = -1;
    return;
  }
  const engine::Vector3 p = obj->transform.Position();
  // What moves on the track (a thrown rock, a sliding monkey) comes closer by its own motion too, as seen over the
  // last moment it was watched.
  const float onTrack = p.y - lastTrackY_;
  float own = 0;
  if (w.lastSeen >= 0 && now > w.lastSeen && now - w.lastSeen < kMemorySeconds)
    own = (w.lastY - onTrack) / (now - w.lastSeen);
  w.lastY = onTrack;
  w.lastSeen = now;
  seen_.push_back({p.y - py, worldSpeed_ + own, SideOf(p.x), w.kind});
}

bool WallRunnerAutoplay::DangerAhead(int wall, float horizon) const {
  for (const Seen& s : seen_) {
    if (s.kind != Kind::Deadly || s.wall != wall || s.dy < -kContact) continue;
    const float gap = s.dy - kContact;
    if (gap <= 0 || gap / std::max(s.closing, kMinClosing) < horizon) return true;
  }
  return false;
}

bool WallRunnerAutoplay::WallIsClearForLanding(int wall, float leapSeconds) const {
  // The monkey is within reach of the other wall's things from about 60 % of its leap until it could leave again,
  // and rides up to the arc's height on the way.
  const float nearFrom = leapSeconds * 0.6f;
  const float nearUntil = leapSeconds + kStaySeconds;
  for (const Seen& s : seen_) {
    if (s.kind != Kind::Deadly || s.wall != wall) continue;
    const float highest = s.dy - s.closing * nearFrom;
    const float lowest = s.dy - s.closing * nearUntil;
    if (highest > -kContact && lowest < kContact + v::kJumpPower) return false;
  }
  return true;
}

bool WallRunnerAutoplay::ShieldAhead(int wall) const {
  for (const Seen& s : seen_)
    if (s.kind == Kind::Shield && s.wall == wall && s.dy > 0 && s.dy < v::kRowSpacing * 1.5f) return true;
  return false;
}

void WallRunnerAutoplay::Tap() {
  engine::Runtime& rt = engine::Rt();
  engine::Input::Current().InjectTap({rt.screen.width * 0.5f, rt.screen.height * 0.5f});
  framesSinceTap_ = 0;
}

void WallRunnerAutoplay::Update() {
  ++framesSinceTap_;
  if (mode == AutoplayMode::Off || !Resolve()) return;
  engine::Runtime& rt = engine::Rt();
  const float now = rt.time.UnscaledTime();

  if (!started_) {
    if (!tapToPlay_ || !tapToPlay_->ActiveInHierarchy()) return;
    if (tapToPlaySeen_ < 0) tapToPlaySeen_ = now;
    if (now - tapToPlaySeen_ < reactionSeconds) return;
    Tap();
    started_ = true;
    leapStartedAt_ = now;
    leapFrom_ = SideOf(player_->Position().x);
    return;
  }

  FollowTrack();
  const float x = player_->Position().x;
  const bool onWall = std::fabs(x) >= v::kWallX - 0.02f;
  const int wall = onWall ? SideOf(x) : 0;
  if (wall != 0 && leapStartedAt_ >= 0 && wall != leapFrom_) {
    leapSeconds_ = now - leapStartedAt_;
    leapStartedAt_ = -1;
  }
  // Nothing to decide in mid-leap, right after a tap, or once the player has stopped playing.
  if (wall == 0 || framesSinceTap_ <= 2) return;
  if (stopAfterScore >= 0 && ShownScore() >= stopAfterScore) return;
  Look();

  // Until a leap has been seen, the design's own leap time at the normal pace.
  const float leap = leapSeconds_ > 0 ? leapSeconds_ : v::kTimeToJump;
  const int other = -wall;
  const bool danger = DangerAhead(wall, leap + kLookAheadSeconds);
  const bool wantShield = mode == AutoplayMode::Power && ShieldAhead(other) && !ShieldAhead(wall);
  if ((danger || wantShield) && WallIsClearForLanding(other, leap)) {
    Tap();
    leapStartedAt_ = now;
    leapFrom_ = wall;
  }
}

void AttachWallRunnerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "WallRunnerAutoplay").AddComponent<WallRunnerAutoplay>().mode = mode;
}
