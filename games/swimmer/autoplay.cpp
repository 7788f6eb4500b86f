#include "games/swimmer/autoplay.h"

#include <charconv>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "games/swimmer/scene_names.h"
#include "games/swimmer/scene_values.h"
#include "toolkit/on_screen.h"

namespace {
// A stroke lifts the swimmer by v² / 2g.
constexpr float kStrokeLift = static_cast<float>(swimmer_scene::kStrokeVelocity * swimmer_scene::kStrokeVelocity) /
                              (2 * 9.81f * swimmer_scene::kSwimmerGravityScale);
constexpr float kMargin = 0.25f;
// A pipe this far behind the swimmer has passed however its picture's edge is rounded.
constexpr float kBehindMargin = 0.01f;
}  // namespace

bool SwimmerAutoplay::Resolve() {
  if (swimmer_ && pipes_ && canvas_) return true;
  // Looked up once; afterwards only what shows (active panels, drawn labels) is read.
  if (!swimmer_)
    if (engine::GameObject* s = engine::GameObject::Find(swimmer_names::kSwimmer)) swimmer_ = &s->transform;
  if (!pipes_)
    if (engine::GameObject* p = engine::GameObject::Find(swimmer_names::kPipes)) pipes_ = &p->transform;
  if (!canvas_)
    if (engine::GameObject* c = engine::GameObject::Find(swimmer_names::kCanvas)) {
      canvas_ = &c->transform;
      auto child = [&](const char* name) { return FindObjectUnder(*c, name); };
      panelStart_ = child(swimmer_names::kPanelStart);
      panelGameOver_ = child(swimmer_names::kPanelGameOver);
      panelPower_ = child(swimmer_names::kPanelPower);
      if (engine::GameObject* label = child(swimmer_names::kScoreText)) scoreLabel_ = label->GetComponent<engine::Text>();
    }
  return swimmer_ && pipes_ && canvas_;
}

int32_t SwimmerAutoplay::ShownScore() const {
  if (!scoreLabel_) return 0;
  const std::string& text = scoreLabel_->text();
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool SwimmerAutoplay::ShieldLooksReady() const {
  engine::GameObject* panel = panelPower_.Get();
  if (!panel || !panel->ActiveInHierarchy()) return false;
  return engine::CanvasGroup::EffectiveAlpha(*panel) > 0.9f;
}

SwimmerAutoplay::Gap SwimmerAutoplay::NextGap(float swimmerX) const {
  Gap best{0, 0, false};
  float bestX = 0;
  for (engine::Transform* pipe : pipes_->Children()) {
    const engine::Vector3 at = pipe->Position();
    // Only a nearer pipe can take the place of the one found: the others' pictures need no reading.
    if (best.found && !(at.x < bestX)) continue;
    // Nor does a pipe that is plainly behind the swimmer already, pipes being as wide as they are drawn.
    if (at.x + swimmer_scene::kPipeWidth * 0.5f + kBehindMargin < swimmerX - swimmer_scene::kSwimmerRadius) continue;
    float low = -1e9f, high = 1e9f, right = -1e9f;
    bool any = false;
    for (engine::Transform* part : pipe->Children()) {
      if (!part->gameObject.CompareTag(swimmer_names::kObstacleTag)) continue;
      auto* sprite = part->GetComponent<engine::SpriteRenderer>();
      if (!sprite || !sprite->Enabled()) continue;  // only what is drawn
      const engine::Bounds b = sprite->bounds();
      right = std::max(right, b.max().x);
      if (b.center.y > at.y)
        high = std::min(high, b.min().y);
      else
        low = std::max(low, b.max().y);
      any = true;
    }
    if (!any || right < swimmerX - swimmer_scene::kSwimmerRadius) continue;
    best = {low, high, true};
    bestX = at.x;
  }
  return best;
}

void SwimmerAutoplay::Tap() {
  engine::Runtime& rt = engine::Rt();
  engine::Input::Current().InjectTap({rt.screen.width * 0.5f, rt.screen.height * 0.5f});
  framesSinceTap_ = 0;
}

void SwimmerAutoplay::Update() {
  ++framesSinceTap_;
  if (mode == AutoplayMode::Off || !Resolve()) return;
  engine::Runtime& rt = engine::Rt();
  if (panelGameOver_ && panelGameOver_->ActiveInHierarchy()) return;

  if (panelStart_ && panelStart_->ActiveInHierarchy()) {
    if (pressToPlaySeen_ < 0) pressToPlaySeen_ = rt.time.UnscaledTime();
    if (rt.time.UnscaledTime() - pressToPlaySeen_ >= reactionSeconds && framesSinceTap_ > 2) Tap();
    return;
  }
  if (pressToPlaySeen_ < 0) return;  // the match has not been offered yet
  if (stopAfterPipes >= 0 && ShownScore() >= stopAfterPipes) return;

  const engine::Vector3 p = swimmer_->Position();
  const float dt = rt.time.DeltaTime();
  const float vy = havePrevious_ && dt > 0 ? (p.y - previousY_) / dt : 0;
  previousY_ = p.y;
  havePrevious_ = true;
  if (framesSinceTap_ <= 2) return;

  const float r = swimmer_scene::kSwimmerRadius;
  Gap gap = NextGap(p.x);
  if (!gap.found) gap = {-2, 2, true};
  float low = gap.low + r + kMargin;
  float high = gap.high - r - kMargin;
  // To use the shield, steer into the body above the gap: the first contact takes the power.
  // To use the shield, steer into a pipe's body beside the gap (the roomier side): the first contact takes it.
  if (mode == AutoplayMode::Power && ShieldLooksReady()) {
    const float above = swimmer_scene::kCeilingBottom - gap.high;
    const float below = gap.low - swimmer_scene::kFloorTop;
    if (above >= below) {
      low = gap.high + r;
      high = swimmer_scene::kCeilingBottom - r - kMargin;
    } else {
      low = swimmer_scene::kFloorTop + r + kMargin;
      high = gap.low - r;
    }
  }
  const float target = (low + high) * 0.5f - kStrokeLift * 0.5f;
  const bool apexClears = p.y + kStrokeLift < high;
  if ((vy <= 0 && p.y < target && apexClears) || p.y < low) Tap();
}

void AttachSwimmerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "SwimmerAutoplay").AddComponent<SwimmerAutoplay>().mode = mode;
}
