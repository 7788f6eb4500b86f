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
#include "toolkit/on_screen.h"

namespace {

namespace names = slicer_names;
namespace v = slicer_scene;

// Strokes stay this far inside the screen's edges, and aim only at objects at least this far in.
constexpr float kEdge = 40;
// How long the screen must look clear between two waves.
constexpr float kWaveGapSeconds = 0.6f;
// A stroke aims to pass this much inside the blade's reach of its target, and keeps this much outside it from
// every bomb it avoids (pixels): room for what it cannot judge exactly from a few frames: the objects' speeds.
constexpr float kHitMargin = 25;
constexpr float kBombMargin = 30;
// A stroke may pass beside its target's centre by this much, to keep clear of a bomb close by.
constexpr float kStrokeOffset = 40;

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
      auto child = [&](const char* name) { return FindObjectUnder(*canvas, name); };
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
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  // Reaches on the food plane, in pixels: the blade touches an object whose centre is within the two radii.
  const float pixelsPerMetre =
      (camera->WorldToScreenPoint({1, 0, 0}) - camera->WorldToScreenPoint({0, 0, 0})).magnitude();
  const float reach = (v::kBladeRadius + v::kFoodRadius) * pixelsPerMetre;
  const float hitWithin = reach - kHitMargin;
  const float keepAway = reach + kBombMargin;
  // The finger's k-th point is where the blade is when the physics meets it, about k + 1.5 frames from now.
  const int n = strokeFrames;
  auto when = [](int k) { return static_cast<float>(k) + 1.5f; };
  auto at = [](const Seen& s, float frames) {
    const engine::Vector2 v = s.Velocity();
    return engine::Vector2{s.Now().x + v.x * frames, s.Now().y + v.y * frames};
  };
  const float middle = when(n / 2);
  const engine::Vector2 aim = at(target, middle);
  if (!OnScreen(aim, kEdge)) return false;
  float bestClearance = -1;
  for (int heading = 0; heading < 16; ++heading) {
    const float angle = static_cast<float>(heading) * (engine::Mathf::PI / 8);
    const engine::Vector2 d{std::cos(angle), std::sin(angle)};
    const engine::Vector2 side{-d.y, d.x};
    for (const float offset : {0.0f, kStrokeOffset, -kStrokeOffset}) {
      // The stroke's middle point passes beside the target's centre by `offset`.
      const engine::Vector2 centre{aim.x + side.x * offset, aim.y + side.y * offset};
      const float share = static_cast<float>(n / 2) / static_cast<float>(n);
      const engine::Vector2 a{centre.x - d.x * strokeLength * share, centre.y - d.y * strokeLength * share};
      const engine::Vector2 b{a.x + d.x * strokeLength, a.y + d.y * strokeLength};
      if (!OnScreen(a, kEdge) || !OnScreen(b, kEdge)) continue;
      bool hits = false;
      float clearance = std::numeric_limits<float>::max();
      for (int k = 0; k < n; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(n);
        const engine::Vector2 p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        const engine::Vector2 t = at(target, when(k));
        if ((p - t).magnitude() <= hitWithin) hits = true;
        for (const Seen& s : seen_) {
          if (!s.live || !s.bomb || s.id == target.id) continue;
          clearance = std::min(clearance, (p - at(s, when(k))).magnitude());
        }
      }
      if (!hits || clearance < keepAway || clearance <= bestClearance) continue;
      bestClearance = clearance;
      from = a;
      to = b;
    }
  }
  return bestClearance >= 0;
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
