/*
 * Runs one autoplay step per Update, moving through three phases that go forward only: tutorial
 * press, character choice, then play. Nothing happens until Resolve has found the holes and their
 * characters, and each phase then reads the live scene through the references it stored. Both the
 * choice and the play loop aim with VisiblePoint and pass a world point to Tap, which converts it
 * to pixels for TapScreen to inject on a free finger.
 */
#include "games/whack/autoplay.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/whack/scene_names.h"
#include "games/whack/scene_values.h"
#include "toolkit/on_screen.h"

namespace {
namespace v = whack_scene;
namespace names = whack_names;

// The choice answers taps a second after the first one.
constexpr float kChoiceOpensAfter = 1;
// A character counts as shown once this much of it stands above its lip.
constexpr float kShownHeight = 0.3f;

}  // namespace

bool WhackAutoplay::Resolve() {
  // The count doubles as the "already resolved" flag, so a scene without matching characters is
  // searched again on the next Update.
  if (watchedCount_ > 0) return true;
  engine::GameObject* holes = engine::GameObject::Find(names::kHoles);
  engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas);
  if (!holes || !canvas) return false;
  // Looked up once; afterwards only what shows (active objects, their places, the images' alpha) is read.
  for (engine::Transform* hole : holes->transform.Children()) {
    // Stored once per character, so the lip heights hold only while the holes stay where they were
    // at lookup.
    const float rimTop = hole->Position().y + v::kRimTopY;
    for (engine::Transform* child : hole->Children()) {
      const std::string& name = child->gameObject.name;
      const bool bad = name.starts_with(names::kBadPrefix);
      // Bad is tested first, so a name that matches both prefixes counts as bad.
      const bool good = !bad && name.starts_with(names::kGoodPrefix);
      if ((!good && !bad) || watchedCount_ >= static_cast<int>(watched_.size())) continue;
      Watched& w = watched_[static_cast<size_t>(watchedCount_++)];
      w.object = &child->gameObject;
      w.rimTop = rimTop;
      w.good = good;
    }
  }
  // These three may be missing without failing Resolve; each is tested where it is used, and a
  // missing image keeps its phase waiting.
  if (engine::GameObject* tuto = FindObjectUnder(*canvas, names::kTutoImage))
    tutoImage_ = tuto->GetComponent<engine::CanvasGroup>();
  if (engine::GameObject* choose = FindObjectUnder(*canvas, names::kChooseImage))
    chooseImage_ = choose->GetComponent<engine::Image>();
  powerIcon_ = FindObjectUnder(*canvas, names::kPowerIcon);
  return watchedCount_ > 0;
}

bool WhackAutoplay::VisiblePoint(const engine::GameObject& object, float rimTop, engine::Vector2& world) const {
  const engine::Vector3 p = object.transform.Position();
  const float top = p.y + v::kDogHeight / 2;
  // Clamped to the lip so the aim stays on the part above it. If kDogHeight were 2, a centre at
  // 0.5 with the lip at 1 gives top 1.5 and bottom 1, so 0.5 shows and the aim is 1.25.
  const float bottom = std::max(p.y - v::kDogHeight / 2, rimTop);
  if (top - rimTop < kShownHeight) return false;
  world = {p.x, (top + bottom) / 2};
  return true;
}

void WhackAutoplay::TapScreen(engine::Vector2 pixels) {
  // The first finger not busy with a tap, so several land in one frame and none waits behind another.
  const int64_t frame = engine::Rt().time.FrameCount();
  for (size_t finger = 0; finger < fingerTappedAt_.size(); ++finger) {
    // A finger that tapped in frame 100 is skipped in 101 and free again in 102.
    if (frame - fingerTappedAt_[finger] < 2) continue;
    engine::Input::Current().InjectTap(pixels, static_cast<int>(finger));
    fingerTappedAt_[finger] = frame;
    return;
  }
}

void WhackAutoplay::Tap(engine::Vector2 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  TapScreen({s.x, s.y});
}

void WhackAutoplay::Choose(double now) {
  // With the default reaction time, the pick comes no sooner than 1.4 seconds after the tutorial
  // press.
  if (now - pressedAt_ < kChoiceOpensAfter + reactionSeconds) return;
  if (!chooseImage_ || chooseImage_->color.a < 0.5f) return;
  engine::GameObject* pick = engine::GameObject::Find(names::kCharacterPrefix + std::to_string(character));
  engine::Vector2 point;
  if (!pick || !VisiblePoint(*pick, pick->transform.Parent()->Position().y + v::kRimTopY, point)) return;
  Tap(point);
  phase_ = Phase::Play;
}

void WhackAutoplay::Play(double now) {
  const bool wantsPower = mode == AutoplayMode::Power && !powerTried_ && powerIcon_ && powerIcon_->ActiveInHierarchy();
  const bool tapsGood = stopAfterHits < 0 || goodTaps_ < stopAfterHits;
  for (int i = 0; i < watchedCount_; ++i) {
    Watched& w = watched_[static_cast<size_t>(i)];
    engine::GameObject* object = w.object.Get();
    engine::Vector2 point;
    const bool shows = object && object->ActiveInHierarchy() && VisiblePoint(*object, w.rimTop, point);
    if (!shows) {
      // Gone below the lip: the next time it shows is a new pop-up.
      if (!object || !object->ActiveInHierarchy()) w.tapped = false;
      w.shown = false;
      continue;
    }
    // The clock starts on the first frame of a showing and is left alone until the character stops
    // showing. Shown at 10.0 with a reaction of 0.4, it is tapped in the first Update from 10.4
    // on.
    if (!w.shown) {
      w.shown = true;
      w.shownAt = now;
    }
    if (w.tapped || now - w.shownAt < reactionSeconds) continue;
    // wantsPower was fixed before the loop, so powerTried_ is read again here to keep a second bad
    // character from being tapped in the same pass.
    if (w.good ? !tapsGood : !wantsPower || powerTried_) continue;
    Tap(point);
    w.tapped = true;
    if (w.good) {
      ++goodTaps_;
    } else {
      ++badTaps_;
      powerTried_ = true;
    }
  }
}

void WhackAutoplay::Update() {
  if (mode == AutoplayMode::Off || !Resolve()) return;
  const double now = engine::Rt().time.RealtimeSinceStartup();
  switch (phase_) {
    case Phase::Tutorial:
      // One press anywhere above the holes opens the choice.
      if (tutoImage_ && tutoImage_->alpha > 0.99f) {
        engine::Runtime& rt = engine::Rt();
        TapScreen({rt.screen.width * 0.5f, rt.screen.height * 0.95f});
        pressedAt_ = now;
        phase_ = Phase::Choice;
      }
      break;
    case Phase::Choice:
      Choose(now);
      break;
    case Phase::Play:
      Play(now);
      break;
  }
}

void AttachWhackAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  // The component holds its default mode, Play, until this assignment after AddComponent returns.
  engine::GameObject::Create(scene, "WhackAutoplay").AddComponent<WhackAutoplay>().mode = mode;
}
