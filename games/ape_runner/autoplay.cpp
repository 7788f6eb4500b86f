#include "games/ape_runner/autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "games/ape_runner/scene_names.h"
#include "games/ape_runner/scene_values.h"

namespace {
namespace n = ape_names;
namespace v = ape_scene;
// A swipe acts two frames after it is made (press, then the move that reads as a swipe); a little more is kept.
constexpr float kLatencyFrames = 2.5f;
constexpr int kSwipeFrames = 2;
constexpr float kSmoothing = 0.25f;
constexpr int kSwipeCooldownFrames = 8;
// Clearance over a hazard's top, and the ape's half-width.
constexpr float kClearance = 0.2f;
constexpr float kHalfWidth = v::kCapsuleRadius;
// Slides start this far before what they pass under.
constexpr float kSlideLead = 2.5f;
// No chunk is longer (its hazards included).
constexpr float kLongestChunk = 50;
// Takeoff this far before a horizontal liana's gap, so the ape reaches the liana near its jump's top.
constexpr float kLianaTakeoff = 3;
}  // namespace

bool ApeRunnerAutoplay::Resolve() {
  if (!ape_)
    if (engine::GameObject* a = engine::GameObject::Find(n::kApe)) {
      ape_ = &a->transform;
      startX_ = a->transform.Position().x;
    }
  if (!chunks_)
    if (engine::GameObject* c = engine::GameObject::Find(n::kChunks)) {
      chunks_ = &c->transform;
      // Every chunk waiting in the level's pools is looked over once, now.
      views_.reserve(c->transform.ChildCount() + 16);
      for (engine::Transform* chunk : c->transform.Children()) ViewOf(chunk->gameObject);
    }
  if (!hint_)
    if (engine::GameObject* canvas = engine::GameObject::Find(n::kCanvas))
      if (engine::Transform* h = canvas->transform.FindDeep(n::kTutorialHint)) hint_ = &h->gameObject;
  return ape_ && chunks_;
}

ApeRunnerAutoplay::ChunkView& ApeRunnerAutoplay::ViewOf(engine::GameObject& chunk) {
  for (ChunkView& view : views_)
    if (view.chunk.Get() == &chunk) return view;
  // A chunk seen for the first time: what it draws, by name, once.
  ChunkView& view = views_.emplace_back();
  view.chunk = &chunk;
  for (engine::MeshRenderer* r : chunk.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const std::string_view name = r->gameObject.name;
    Kind kind = Kind::Other;
    if (name == n::kGround) kind = Kind::Ground;
    else if (name == n::kBarrel || name == n::kSpikes || name == n::kLowWall) kind = Kind::Jump;
    else if (name == n::kLowBar || name == n::kEnemy || name == n::kPlatform) kind = Kind::Slide;
    else if (name == n::kLianaH) kind = Kind::LianaH;
    if (kind != Kind::Other) view.seen.push_back({r, kind, r->bounds().min().x, 0});
  }
  return view;
}

float ApeRunnerAutoplay::JumpDistance(float x0, float x1, float height, float relativeSpeed, bool& possible) {
  // Height over time: v0 t - g t^2 / 2; above h between t1 and t2.
  const float v0 = v::kJumpForce, g = v::kGravity, h = height + kClearance;
  const float disc = v0 * v0 - 2 * g * h;
  possible = disc > 0 && relativeSpeed > 0;
  if (!possible) return 0;
  const float t1 = (v0 - std::sqrt(disc)) / g, t2 = (v0 + std::sqrt(disc)) / g;
  // Takeoff p in [x1 + r - v t2, x0 - r - v t1]: aim at its middle, as a distance before x0.
  const float lo = x1 + kHalfWidth - relativeSpeed * t2, hi = x0 - kHalfWidth - relativeSpeed * t1;
  possible = lo <= hi;
  return x0 - (lo + hi) * 0.5f;
}

void ApeRunnerAutoplay::Swipe(bool up) {
  engine::Runtime& rt = engine::Rt();
  const engine::Vector2 from{rt.screen.width * 0.5f, rt.screen.height * 0.45f};
  const engine::Vector2 to{from.x, from.y + (up ? 1 : -1) * rt.screen.height * 0.2f};
  engine::Input::Current().InjectSwipe(from, to, kSwipeFrames);
  framesSinceSwipe_ = 0;
}

void ApeRunnerAutoplay::Update() {
  ++framesSinceSwipe_;
  if (mode == AutoplayMode::Off || !Resolve()) return;
  engine::Runtime& rt = engine::Rt();

  // The tutorial: the first swipe up throws the beer.
  if (!thrown_) {
    engine::GameObject* hint = hint_.Get();
    if (!hint || !hint->ActiveInHierarchy() || engine::CanvasGroup::EffectiveAlpha(*hint) < 0.5f) return;
    if (hintSeenAt_ < 0) hintSeenAt_ = rt.time.UnscaledTime();
    if (!throwAtOnce && rt.time.UnscaledTime() - hintSeenAt_ < reactionSeconds) return;
    Swipe(true);
    thrown_ = true;
    return;
  }

  const engine::Vector3 p = ape_->Position();
  // Physics moves the ape on its own steps, one or two a frame (or none): what the eye takes in is the average.
  const float rawDx = haveLast_ ? p.x - lastX_ : 0;
  const float apeDy = haveLast_ ? p.y - lastY_ : 0;
  lastX_ = p.x;
  lastY_ = p.y;
  haveLast_ = true;
  apeDx_ += (rawDx - apeDx_) * kSmoothing;
  const float apeDx = apeDx_;
  if (apeDx <= 1e-3f) return;  // not running (yet, or any more)
  if (stopAfterDistance >= 0 && p.x - startX_ >= stopAfterDistance) return;

  // What the camera shows, along the lane.
  float viewRight = p.x + 10;
  if (engine::Camera* camera = engine::Camera::main()) {
    const float depth = std::fabs(camera->transform.Position().z - p.z);
    viewRight = camera->ViewportToWorldPoint({1, 0.5f, depth}).x;
  }

  // The nearest thing ahead that needs a swipe: its kind, near edge, far edge, top and speed along x.
  float groundEnd = -1e9f, nextGround = 1e9f;
  bool onTile = false;
  struct Next {
    Kind kind = Kind::Other;
    float x0 = 1e9f, x1 = 0, top = 0, dx = 0;
  } next;
  bool lianaOverGap = false;
  float lianaX0 = 1e9f;
  for (engine::Transform* child : chunks_->Children()) {
    engine::GameObject& chunk = child->gameObject;
    // Only chunks that reach from the ape into the view (none is longer than kLongestChunk).
    if (!chunk.ActiveInHierarchy()) continue;
    const float origin = child->Position().x;
    if (origin > viewRight || origin + kLongestChunk < p.x) continue;
    ChunkView& view = ViewOf(chunk);
    for (Seen& s : view.seen) {
      engine::MeshRenderer* r = s.renderer.Get();
      if (!r || !r->gameObject.ActiveInHierarchy() || !r->transform.IsChildOf(chunk.transform)) continue;
      const engine::Bounds b = r->bounds();
      const float x0 = b.min().x, x1 = b.max().x;
      s.frameDx += (x0 - s.lastX - s.frameDx) * kSmoothing;
      s.lastX = x0;
      if (x0 > viewRight || x1 < p.x - kHalfWidth) continue;
      switch (s.kind) {
        case Kind::Ground:
          if (x0 <= p.x + kHalfWidth && x1 >= p.x - kHalfWidth && b.max().y <= p.y + 0.15f) {
            onTile = true;
            groundEnd = std::max(groundEnd, x1);
          } else if (x0 > p.x) {
            nextGround = std::min(nextGround, x0);
          }
          break;
        case Kind::LianaH:
          lianaOverGap = true;
          lianaX0 = std::min(lianaX0, x0);
          break;
        case Kind::Jump:
        case Kind::Slide:
          if (x0 > p.x - kHalfWidth && x0 < next.x0) {
            next.kind = s.kind;
            next.x0 = x0;
            next.x1 = x1;
            next.top = b.max().y;
            next.dx = std::fabs(s.frameDx) < 1 ? s.frameDx : 0;
          }
          break;
        case Kind::Other: break;
      }
    }
  }

  const bool grounded = onTile && std::fabs(apeDy) < 0.03f && std::fabs(p.y) < 0.1f;
  if (!grounded || framesSinceSwipe_ < kSwipeCooldownFrames) return;
  // The ground under the ape ends in view: a gap, whose far side may still be out of view.
  const bool farSideSeen = nextGround < 1e8f;
  const bool gapAhead = onTile && groundEnd <= viewRight && (!farSideSeen || nextGround - groundEnd > 0.5f);

  // The ape's speed on screen against a hazard's: the design's top speed scaled to their ratio.
  auto relativeSpeed = [&](float hazardDx) { return v::kMoveSpeed * (1 - hazardDx / apeDx); };

  if (gapAhead && groundEnd < next.x0) {
    const float g0 = groundEnd, g1 = farSideSeen ? nextGround : viewRight;
    float takeoff;
    if (lianaOverGap && lianaX0 < g1) {
      takeoff = g0 - kLianaTakeoff;
    } else if (!farSideSeen) {
      // Wait for the far side, unless the edge is here.
      takeoff = g0 - kHalfWidth;
    } else {
      const float range = v::kMoveSpeed * 2 * v::kJumpForce / v::kGravity;
      takeoff = ((g1 + kHalfWidth - range) + g0) * 0.5f;
    }
    if (p.x + kLatencyFrames * apeDx >= takeoff) Swipe(true);
    return;
  }
  if (next.kind == Kind::Jump) {
    bool possible = false;
    const float rel = relativeSpeed(next.dx);
    const float before = JumpDistance(next.x0, next.x1, next.top, rel, possible);
    if (possible && next.x0 - p.x - kLatencyFrames * (apeDx - next.dx) <= before) Swipe(true);
  } else if (next.kind == Kind::Slide) {
    if (next.x0 - p.x - kLatencyFrames * apeDx <= kSlideLead) Swipe(false);
  }
}

void AttachApeRunnerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "ApeRunnerAutoplay").AddComponent<ApeRunnerAutoplay>().mode = mode;
}
