/*
 * Plays the arena by injecting one long drag on the on-screen stick. Each frame Update first makes
 * sure the scene objects are found, then waits for the tutorial hint and the thinking time before
 * it presses. From then on KiteDirection sums the pushes away from near threats and turns a
 * remembered heading toward them, which Update scales to a thumb position on the stick. Once the
 * play time is up it releases the stick for good.
 */
#include "games/arena_shooter/autoplay.h"

#include <cmath>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "games/arena_shooter/scene_names.h"
#include "games/arena_shooter/scene_values.h"

namespace {

namespace v = arena_scene;
namespace names = arena_names;

// Enemies nearer than this steer the hero; farther ones are no threat yet.
constexpr float kThreatDistance = 7;
// A hazard's pull away starts this far outside its rim.
constexpr float kHazardMargin = 1.5f;
// Share of the stick's reach the thumb goes to.
constexpr float kThumbReach = 0.9f;
// How fast the heading turns toward where it wants to go, per second.
constexpr float kTurnRate = 6;

bool IsEnemy(std::string_view name) {
  for (const char* kind : names::kEnemyKinds)
    if (name == kind) return true;
  return false;
}

engine::Vector2 Flat(engine::Vector3 p) { return {p.x, p.y}; }

}  // namespace

void AttachArenaShooterAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "ArenaAutoplay").AddComponent<ArenaAutoplay>();
}

// While anything is missing, each call repeats the lookups and keeps what it found, so objects
// that appear later are still picked up.
bool ArenaAutoplay::Resolve() {
  if (hero_ && arena_ && stick_ && camera_ && hint_) return true;
  // Looked up once by name; afterwards only what shows is read.
  if (engine::GameObject* h = engine::GameObject::Find(names::kHero)) {
    hero_ = &h->transform;
    // The lookup can run more than once; without clearing, each hazard would be listed again and
    // push twice as hard.
    hazards_.clear();
    for (engine::GameObject* root : h->GetScene().GetRootGameObjects())
      if (root->name == names::kHazard) hazards_.emplace_back(&root->transform);
  }
  if (engine::GameObject* a = engine::GameObject::Find(names::kArena)) arena_ = &a->transform;
  if (engine::GameObject* c = engine::GameObject::Find(names::kMainCamera)) camera_ = c->GetComponent<engine::Camera>();
  if (engine::GameObject* canvas = engine::GameObject::Find(names::kCanvas)) {
    if (engine::Transform* s = canvas->transform.FindDeep(names::kJoystick)) stick_ = &engine::RectOf(s->gameObject);
    if (engine::Transform* t = canvas->transform.FindDeep(names::kTutorialHint)) hint_ = &t->gameObject;
  }
  return hero_ && arena_ && stick_ && camera_ && hint_;
}

// Tests x and y only, edges included; the depth in p.z is ignored.
bool ArenaAutoplay::InView(const engine::Vector3& world) const {
  const engine::Vector3 p = camera_->WorldToViewportPoint(world);
  return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
}

engine::Vector2 ArenaAutoplay::KiteDirection() {
  const engine::Vector2 at = Flat(hero_->Position());
  engine::Vector2 away;
  // Cheapest test first: the view test is dear, and only near enemies need it.
  for (engine::Transform* child : arena_->Children()) {
    engine::GameObject& go = child->gameObject;
    if (!IsEnemy(go.name) || !go.ActiveInHierarchy()) continue;
    const engine::Vector3 p = child->Position();
    const engine::Vector2 d = at - Flat(p);
    const float distance = d.magnitude();
    // d is as long as the distance, so dividing by its cube leaves a push of 1 / distance²: 0.25
    // at 2 units, 0.0625 at 4. The lower bound avoids dividing by almost zero.
    if (distance < kThreatDistance && distance > 1e-3f && InView(p)) away += d / (distance * distance * distance);
  }
  for (const auto& hazard : hazards_) {
    engine::Transform* h = hazard.Get();
    if (!h || !InView(h->Position())) continue;
    const engine::Vector2 d = at - Flat(h->Position());
    const float distance = d.magnitude();
    const float reach = v::kHazardRadius + kHazardMargin;
    // Grows evenly from 0 at the reach to nearly 2 at the centre; halfway in it is 1.
    if (distance < reach && distance > 1e-3f) away += d.normalized() * (2 * (reach - distance) / reach);
  }
  const float dt = engine::Rt().time.UnscaledDeltaTime();
  if (away.magnitude() > 1e-4f) {
    const engine::Vector2 want = away.normalized();
    // At 60 frames per second this turns a tenth of the way per frame; the cap stops a long frame
    // from overshooting.
    heading_ = (heading_ + (want - heading_) * std::min(1.0f, kTurnRate * dt)).normalized();
  }
  // Blending halfway toward the opposite direction can cancel the heading out, so it falls back to
  // up.
  if (heading_.magnitude() < 1e-3f) heading_ = {0, 1};
  return heading_;
}

void ArenaAutoplay::Update() {
  if (letGo_ || !Resolve()) return;
  engine::Input& input = engine::Input::Current();
  const double now = engine::Rt().time.RealtimeSinceStartup();
  const engine::Vector2 centre = engine::RectTransformUtility::ScreenCenterOf(*stick_);
  const engine::Rect area = stick_->rect();
  const engine::Vector2 reach(area.width / 2 * kThumbReach, area.height / 2 * kThumbReach);
  if (!Touched()) {
    // It touches the stick once the hint asks for it.
    if (!hint_->ActiveInHierarchy()) return;
    // Set once, so the thinking time counts from the first sight of the hint.
    if (seenAt_ < 0) seenAt_ = now;
    if (now - seenAt_ < thinkTime) return;
    input.InjectPress({centre.x + heading_.x * reach.x, centre.y + heading_.y * reach.y});
    pressedAt_ = now;
    return;
  }
  if (standStillAfter >= 0 && now - pressedAt_ >= standStillAfter) {
    input.InjectRelease();
    letGo_ = true;
    return;
  }
  const engine::Vector2 d = KiteDirection();
  input.InjectMove({centre.x + d.x * reach.x, centre.y + d.y * reach.y});
}
