#include "games/slicer/autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "games/slicer/scene_names.h"
#include "games/slicer/scene_values.h"

namespace {

namespace names = slicer_names;
namespace v = slicer_scene;

// Strokes stay this far inside the screen's edges, and aim only at objects at least this far in.
constexpr float kEdge = 40;
// How long the screen must look clear between two waves.
constexpr float kWaveGapSeconds = 0.6f;
// The blade's and a bomb's reach on the food plane, with room to spare, in pixels of a 1920-pixel screen height:
// the stroke keeps this far from every bomb it avoids.
constexpr float kBombClearance = 150;

bool Shows(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }

float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 ab{b.x - a.x, b.y - a.y};
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
  t = engine::Mathf::Clamp01(t);
  const float dx = a.x + ab.x * t - p.x, dy = a.y + ab.y * t - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void AttachSlicerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  auto& autoplay = engine::GameObject::Create(scene, "SlicerAutoplay").AddComponent<SlicerAutoplay>();
  autoplay.useShield = mode == AutoplayMode::Power;
}

engine::Vector2 SlicerAutoplay::Seen::Velocity() const {
  if (count < 2) return {};
  const int span = std::min(count - 1, kHistory - 1);
  const engine::Vector2 now = Now();
  const engine::Vector2 then = history[static_cast<size_t>((count - 1 - span) % kHistory)];
  return {(now.x - then.x) / static_cast<float>(span), (now.y - then.y) / static_cast<float>(span)};
}

bool SlicerAutoplay::Resolve() {
  if (thrown_ && panelEnd_) return true;
  // Looked up once by name; afterwards only what shows is read.
  if (!thrown_)
    if (engine::GameObject* holder = engine::GameObject::Find(names::kThrown)) thrown_ = &holder->transform;
  if (!panelEnd_)
    if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
      auto child = [&](const char* name) -> engine::GameObject* {
        engine::Transform* t = canvas->transform.FindDeep(name);
        return t ? &t->gameObject : nullptr;
      };
      panelTuto_ = child(names::kPanelTuto);
      panelInGame_ = child(names::kPanelInGame);
      panelDecount_ = child(names::kPanelDecountTimer);
      panelPower_ = child(names::kPanelPower);
      if (engine::GameObject* text = child(names::kTextDecount)) countdown_ = text->GetComponent<engine::Text>();
      panelEnd_ = child(names::kPanelEnd);
    }
  return thrown_ && panelEnd_;
}

SlicerAutoplay::Screen SlicerAutoplay::WhatShows() const {
  if (Shows(panelEnd_)) return Screen::Over;
  if (Shows(panelTuto_)) return Screen::Tutorial;
  // "SLICE" is up as play begins.
  if (Shows(panelDecount_) && !(countdown_ && countdown_->text() == names::kSliceWord)) return Screen::Countdown;
  return Shows(panelInGame_) ? Screen::Play : Screen::Waiting;
}

bool SlicerAutoplay::OnScreen(engine::Vector2 p, float margin) const {
  const engine::Screen& screen = engine::Rt().screen;
  return p.x >= margin && p.x <= static_cast<float>(screen.width) - margin && p.y >= margin &&
         p.y <= static_cast<float>(screen.height) - margin;
}

void SlicerAutoplay::Observe(bool counting) {
  for (Seen& s : seen_) s.live = false;
  const engine::Camera* camera = engine::Camera::main();
  bool anyOnScreen = false;
  if (camera)
    for (engine::Transform* child : thrown_->Children()) {
      engine::GameObject& object = child->gameObject;
      if (!object.ActiveInHierarchy() || !object.CompareTag(names::kFruitTag)) continue;
      Seen* slot = nullptr;
      Seen* free = nullptr;
      for (Seen& s : seen_) {
        if (s.id == object.GetInstanceID()) slot = &s;
        if (!free && s.id == 0) free = &s;
      }
      if (!slot) {
        if (!free) continue;
        slot = free;
        *slot = Seen{};
        slot->id = object.GetInstanceID();
        slot->bomb = object.name == names::kBomb;
        slot->look = object.GetComponent<engine::Renderer>();
      }
      // A cut bomb goes dark before it goes.
      const engine::Renderer* look = slot->look.Get();
      if (!look || !look->IsActiveAndEnabled()) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(child->Position());
      const engine::Vector2 p{at.x, at.y};
      if (OnScreen(p, 0)) anyOnScreen = true;
      slot->object = &object;
      slot->live = true;
      slot->history[static_cast<size_t>(slot->count % kHistory)] = p;
      slot->count += 1;
    }
  for (Seen& s : seen_)
    if (!s.live) s = Seen{};
  const float dt = engine::Rt().time.UnscaledDeltaTime();
  if (anyOnScreen) {
    if (counting && clearFor_ >= kWaveGapSeconds) ++wavesSeen;
    clearFor_ = 0;
  } else {
    clearFor_ += dt;
  }
}

int SlicerAutoplay::BombAllowance() const {
  int allowance = bombsToCut < 0 ? std::numeric_limits<int>::max() : bombsToCut;
  if (useShield && Shows(panelPower_)) allowance = std::max(allowance, 1);
  return allowance;
}

bool SlicerAutoplay::PlanStroke(const Seen& target, engine::Vector2& from, engine::Vector2& to) const {
  // The blade reaches where the finger is about two frames after each move; aim at where the target will be in the
  // middle of the stroke.
  const float lead = static_cast<float>(strokeFrames) * 0.5f + 2;
  const engine::Vector2 vel = target.Velocity();
  const engine::Vector2 centre{target.Now().x + vel.x * lead, target.Now().y + vel.y * lead};
  if (!OnScreen(centre, kEdge)) return false;
  const float half = strokeLength * 0.5f;
  const engine::Screen& screen = engine::Rt().screen;
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  constexpr float kDiagonal = 0.70710678f;
  const engine::Vector2 directions[] = {{1, 0}, {0, 1}, {kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}};
  for (const engine::Vector2 d : directions) {
    engine::Vector2 a{centre.x - d.x * half, centre.y - d.y * half};
    engine::Vector2 b{centre.x + d.x * half, centre.y + d.y * half};
    a = {engine::Mathf::Clamp(a.x, kEdge, w - kEdge), engine::Mathf::Clamp(a.y, kEdge, h - kEdge)};
    b = {engine::Mathf::Clamp(b.x, kEdge, w - kEdge), engine::Mathf::Clamp(b.y, kEdge, h - kEdge)};
    bool clear = true;
    for (const Seen& s : seen_) {
      if (!s.live || !s.bomb || s.id == target.id) continue;
      const engine::Vector2 bv = s.Velocity();
      const float drift = std::sqrt(bv.x * bv.x + bv.y * bv.y) * static_cast<float>(strokeFrames);
      const engine::Vector2 bomb{s.Now().x + bv.x * lead, s.Now().y + bv.y * lead};
      if (DistanceToSegment(bomb, a, b) < kBombClearance + drift) {
        clear = false;
        break;
      }
    }
    if (clear) {
      from = a;
      to = b;
      return true;
    }
  }
  return false;
}

void SlicerAutoplay::Update() {
  if (!Resolve()) return;
  const Screen screen = WhatShows();
  Observe(screen == Screen::Play);
  if (screen != Screen::Tutorial && screen != Screen::Play) return;

  engine::Input& input = engine::Input::Current();
  if (input.HasPendingInput() || input.GetMouseButton(0)) return;
  if (strokeOnBomb_) {
    // The stroke is over: a bomb that was cut has gone dark or is gone.
    strokeOnBomb_ = false;
    engine::GameObject* bomb = strokeBomb_.Get();
    const engine::Renderer* look = bomb ? bomb->GetComponent<engine::Renderer>() : nullptr;
    if (!bomb || !look || !look->IsActiveAndEnabled()) ++bombsCut;
  }
  if (stopAfterWaves >= 0 && wavesSeen > stopAfterWaves) return;

  const bool wantBomb = screen == Screen::Play && bombsCut < BombAllowance();
  const Seen* best = nullptr;
  float bestRank = std::numeric_limits<float>::max();
  engine::Vector2 from, to, bestFrom, bestTo;
  for (const Seen& s : seen_) {
    if (!s.live || !OnScreen(s.Now(), kEdge)) continue;
    if (s.bomb ? !wantBomb : !cutFoods) continue;
    // Bombs first when it means to cut one; then whatever will fall out of the screen soonest.
    const engine::Vector2 vel = s.Velocity();
    const float rank = (s.bomb ? -1e6f : 0) + s.Now().y + vel.y * 30;
    if (rank >= bestRank || !PlanStroke(s, from, to)) continue;
    best = &s;
    bestRank = rank;
    bestFrom = from;
    bestTo = to;
  }
  if (!best) return;
  input.InjectSwipe(bestFrom, bestTo, strokeFrames);
  ++strokes;
  strokeOnBomb_ = best->bomb;
  strokeBomb_ = best->object;
}
