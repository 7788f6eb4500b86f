/*
 * Plays the dino runner by injecting touches, judging only by what the camera and the on-screen
 * panels show. Update taps the start prompt once, keeps a running estimate of the speed, and at
 * intervals reads the panels, scans the track into nearest harm and worth per lane, chooses a lane
 * and swipes one step towards it. The current lane is read from the runner's position only once;
 * after that the swipes keep it up to date.
 */
#include "games/dino_runner/autoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "games/dino_runner/scene_names.h"
#include "games/dino_runner/scene_values.h"

namespace {
namespace n = dino_names;
namespace v = dino_scene;

// How far ahead it weighs what it sees, and the margin it keeps from harm (half an obstacle, half the runner and a
// little more).
constexpr float kHorizon = 55;
constexpr float kClear = (v::kObstacleDepth + v::kRunnerDepth) / 2 + 0.6f;

// Lane numbers run against x: lane 0 lies at plus one spacing, lane 1 at 0, lane 2 at minus one.
// LaneOf rounds to the nearest and can return a number outside the track, so callers check or
// clamp it.
float LaneX(int lane) { return (1 - lane) * v::kLaneSpacing; }
int LaneOf(float x) { return static_cast<int>(std::lround(1 - x / v::kLaneSpacing)); }
}  // namespace

// Looks up only what is still missing and returns false until the runner, chunks, prompt and
// camera are all there. The panels and the power icon are optional, and are looked up only along
// with the prompt.
bool DinoRunnerAutoplay::Resolve() {
  if (runner_ && !chunks_.empty() && touchPrompt_ && camera_) return true;
  if (!runner_)
    if (engine::GameObject* r = engine::GameObject::Find(n::kRunner)) runner_ = &r->transform;
  if (chunks_.empty())
    for (engine::GameObject* chunk : engine::GameObject::FindGameObjectsWithTag(n::kChunkTag))
      chunks_.emplace_back(&chunk->transform);
  if (!camera_) camera_ = engine::Camera::main();
  if (!touchPrompt_)
    if (engine::GameObject* canvas = engine::GameObject::Find(n::kCanvas)) {
      auto find = [&](const char* name) { return canvas->transform.FindDeep(name); };
      if (engine::Transform* t = find(n::kTouchToStart)) touchPrompt_ = &t->gameObject;
      hpPanel_ = find(n::kPlayerHP);
      bossPanel_ = find(n::kBossPanel);
      if (engine::Transform* t = find(n::kPowerIcon)) powerIcon_ = &t->gameObject;
    }
  return runner_ && !chunks_.empty() && touchPrompt_ && camera_;
}

// The depth test is needed because a point behind the camera can also project into the 0 to 1
// square.
bool DinoRunnerAutoplay::Seen(engine::Vector3 world) const {
  const engine::Vector3 p = camera_->WorldToViewportPoint(world);
  return p.z > 0 && p.z < camera_->farClipPlane && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

// A missing panel also gives 0, which Update takes as the end of the run.
int DinoRunnerAutoplay::ShownHealth() const {
  int shown = 0;
  if (engine::Transform* panel = hpPanel_.Get())
    for (engine::Transform* icon : panel->Children()) shown += icon->gameObject.ActiveInHierarchy() ? 1 : 0;
  return shown;
}

bool DinoRunnerAutoplay::BossUp() const {
  if (engine::Transform* panel = bossPanel_.Get())
    for (engine::Transform* icon : panel->Children())
      if (icon->gameObject.ActiveInHierarchy() && icon->gameObject.name.starts_with("BossHP")) return true;
  return false;
}

// Files one object as harm or as a goodie, or drops it. Worth depends on need: a heart counts for
// nothing at full health, a bone only while a boss is up.
void DinoRunnerAutoplay::Look(const engine::GameObject& obj, engine::Vector3 runner) {
  const bool harm = obj.CompareTag(n::kObstacleTag);
  float worth = 0;
  if (obj.CompareTag(n::kClayTag)) worth = 10;
  else if (obj.CompareTag(n::kHeartTag)) worth = health_ < v::kMaxHealth ? 30 : 0;
  else if (obj.CompareTag(n::kInvincibleTag)) worth = powered_ ? 300 : 20;
  else if (obj.CompareTag(n::kBoneTag)) worth = bossUp_ ? 60 : 0;
  else if (!harm) return;
  if (!obj.ActiveInHierarchy()) return;
  const engine::Vector3 p = obj.transform.Position();
  const float dz = p.z - runner.z;
  // Things up to kClear behind the runner are kept, since they may still overlap it.
  if (dz < -kClear || dz > kHorizon) return;
  const int lane = LaneOf(p.x);
  if (lane < 0 || lane >= v::kLaneCount || std::fabs(p.x - LaneX(lane)) > 1) return;
  if (!Seen(p)) return;
  if (harm) {
    // Only the nearest harm per lane matters; a negative distance marks the lane as blocked beside
    // the runner.
    harm_[static_cast<size_t>(lane)] = std::min(harm_[static_cast<size_t>(lane)], dz);
  } else if (worth > 0 && dz > 0.3f && goodieCount_ < static_cast<int>(goodies_.size())) {
    goodies_[static_cast<size_t>(goodieCount_++)] = {lane, dz, worth};
  }
}

void DinoRunnerAutoplay::Scan(engine::Vector3 runner) {
  // The huge distance stands for a lane with no harm in sight.
  harm_.fill(1e9f);
  value_.fill(0);
  goodieCount_ = 0;
  for (const auto& ref : chunks_) {
    engine::Transform* chunk = ref.Get();
    if (!chunk) continue;
    // Only the chunks around the runner can hold anything it sees.
    const float start = chunk->Position().z;
    if (start > runner.z + kHorizon || start + v::kChunkLength < runner.z - kClear) continue;
    engine::Transform* content = chunk->Find(n::kChunkContent);
    if (!content || !content->gameObject.ActiveInHierarchy()) continue;
    for (engine::Transform* item : content->Children()) {
      Look(item->gameObject, runner);
      // A random clay point shows one of the things under it.
      for (engine::Transform* inner : item->Children()) Look(inner->gameObject, runner);
    }
  }
  // Runs after the whole scan, because a goodie counts only if it lies before the lane's nearest
  // harm, which is not known sooner. Worth fades with distance: 30 at 20 units away adds 30 / (1 +
  // 1) = 15.
  for (int i = 0; i < goodieCount_; ++i) {
    const Goodie& g = goodies_[static_cast<size_t>(i)];
    if (g.dz < harm_[static_cast<size_t>(g.lane)]) value_[static_cast<size_t>(g.lane)] += g.value / (1 + g.dz / 20);
  }
}

int DinoRunnerAutoplay::ChooseLane(float speed) const {
  const float perLane = swipeSeconds + swipePauseSeconds + 0.1f;
  // A lane is clear if its nearest harm lies beyond the ground covered during that many swipes,
  // plus the margin. At speed 10 and 0.5 s per lane, two steps need more than 10 + kClear.
  auto clearFor = [&](int lane, int steps) { return harm_[static_cast<size_t>(lane)] > speed * perLane * steps + kClear; };
  int best = lane_;
  float bestScore = -1e9f;
  for (int target = 0; target < v::kLaneCount; ++target) {
    const int dir = target > lane_ ? 1 : -1;
    bool open = true;
    // Checks each lane on the way, not just the target: from lane 0 to 2, lane 1 must be clear for
    // one step and lane 2 for two. Staying put is checked with no steps.
    for (int k = lane_ + (target == lane_ ? 0 : dir), s = 1; open; k += dir, ++s) {
      open = clearFor(k, target == lane_ ? 0 : s);
      if (k == target) break;
    }
    if (!open) continue;
    const int steps = std::abs(target - lane_);
    // Capping the room at the horizon limits it to 16.5 points, so an empty lane does not drown
    // out the goodies. A step costs 2 and staying earns 3, so a neighbour must be better by more
    // than 5, which stops needless weaving.
    const float score = value_[static_cast<size_t>(target)] +
                        std::min(harm_[static_cast<size_t>(target)], kHorizon) * 0.3f - 2.0f * static_cast<float>(steps) +
                        (target == lane_ ? 3.0f : 0.0f);
    if (score > bestScore) {
      bestScore = score;
      best = target;
    }
  }
  if (bestScore > -1e9f) return best;
  // Nowhere is clear in time: the neighbour with the most room.
  int roomiest = lane_;
  for (int target : {lane_ - 1, lane_ + 1})
    if (target >= 0 && target < v::kLaneCount && harm_[static_cast<size_t>(target)] > harm_[static_cast<size_t>(roomiest)])
      roomiest = target;
  return roomiest;
}

void DinoRunnerAutoplay::Swipe(int step) {
  engine::Runtime& rt = engine::Rt();
  // Across the sky above the track, where the thumb hides nothing of the lanes.
  const engine::Vector2 from{rt.screen.width * 0.5f, rt.screen.height * 0.85f};
  // A left swipe moves one lane up the lane list (toward the runner's left).
  const engine::Vector2 to{from.x + (step > 0 ? -300.0f : 300.0f), from.y};
  engine::Input::Current().InjectSwipeSeconds(from, to, swipeSeconds);
  // The new lane is recorded at once, before the runner gets there; busyUntil_ holds back the next
  // look until the swipe and its pause are over.
  lane_ = std::clamp(lane_ + step, 0, v::kLaneCount - 1);
  busyUntil_ = rt.time.UnscaledTime() + swipeSeconds + swipePauseSeconds + static_cast<float>(rt.Step());
}

void DinoRunnerAutoplay::Update() {
  if (mode == AutoplayMode::Off || !Resolve()) return;
  engine::Runtime& rt = engine::Rt();
  const float now = rt.time.UnscaledTime();
  if (touchedAt_ < 0) {
    // A prompt that is still fading in does not count as seen, so the reaction time starts only
    // once it is nearly opaque.
    if (engine::CanvasGroup::EffectiveAlpha(*touchPrompt_) < 0.9f || !touchPrompt_->ActiveInHierarchy()) return;
    if (promptSeenAt_ < 0) promptSeenAt_ = now;
    if (now - promptSeenAt_ < reactionSeconds) return;
    engine::Input::Current().InjectTap({rt.screen.width * 0.5f, rt.screen.height * 0.5f});
    touchedAt_ = now;
    busyUntil_ = now + 0.1f;
    return;
  }
  const engine::Vector3 r = runner_->Position();
  // Updated even while a swipe is under way, so the estimate stays fresh. Each frame adds a fifth
  // of the new reading: from 10, a reading of 20 gives 12. The time check avoids dividing by zero
  // when the clock stands still.
  if (previousTime_ >= 0 && now > previousTime_) speed_ = 0.8f * speed_ + 0.2f * (r.z - previousZ_) / (now - previousTime_);
  previousZ_ = r.z;
  previousTime_ = now;
  // A negative stopAfterSeconds means it plays on without a limit.
  if (stopAfterSeconds >= 0 && now - touchedAt_ >= stopAfterSeconds) return;
  if (now < busyUntil_ || now - lookedAt_ < lookSeconds) return;
  lookedAt_ = now;
  if (lane_ < 0) lane_ = std::clamp(LaneOf(r.x), 0, v::kLaneCount - 1);
  health_ = ShownHealth();
  if (health_ == 0) return;  // the run is over
  bossUp_ = BossUp();
  // With the power's icon on screen, the invincibility is what it goes for.
  powered_ = mode == AutoplayMode::Power && powerIcon_ && powerIcon_->ActiveInHierarchy();
  Scan(r);
  // The floor of 1 keeps farther lanes asking for more room even when the runner seems to stand
  // still.
  const int target = ChooseLane(std::max(speed_, 1.0f));
  // Moves one lane even if the target is two away; the next look decides again from there.
  if (target != lane_) Swipe(target > lane_ ? 1 : -1);
}

void AttachDinoRunnerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "DinoRunnerAutoplay").AddComponent<DinoRunnerAutoplay>().mode = mode;
}
