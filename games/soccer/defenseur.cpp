/*
 * Tips a figure over in a coroutine and then takes it out of play. Both a tap, through
 * OnMouseDown, and outside callers go through Rotate, which keeps the running fall in fall_ so
 * that DestroDefenseur can stop it. The keeper is only hidden, so its rig can be shown again.
 */
#include "games/soccer/defenseur.h"

#include "bridge/powers_controller.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "games/soccer/soccer_defenseur.h"

namespace {

// Null when either level is missing, so callers must test the result.
engine::GameObject* TwoUp(engine::Transform& t) {
  engine::Transform* p = t.Parent();
  p = p ? p->Parent() : nullptr;
  return p ? &p->gameObject : nullptr;
}

}  // namespace

void Defenseur::Start() {
  startPosition_ = transform.LocalPosition();
  // The keeper's own rig (SoccerGoal) replaces this; a plain keeper sets itself up here.
  if (isGardien) SetDefenseurPosition(engine::Rt().random.Range(0, 2) == 0, 0);
  transform.SetLocalScale({1, 1, 1});
}

void Defenseur::SetDefenseurPosition(bool isNotMoving, float /*yAngle*/) {
  auto& random = engine::Rt().random;
  delta = 12;
  Parent = TwoUp(transform);
  // Clears the yaw of an earlier setup; only a figure that stands still gets a new random one
  // below.
  if (Parent) Parent->transform.SetLocalRotation(engine::Quaternion::identity());
  speed = random.Range(0.5f, 1.5f);
  stopMoveing = isNotMoving;
  if (stopMoveing && Parent)
    Parent->transform.SetLocalRotation(engine::Quaternion::Euler(0, static_cast<float>(random.Range(-10, 11)), 0));
  isSet = true;
}

void Defenseur::OnMouseDown() {
  auto* powers = PowersController::Instance();
  if (!powers || !powers->CanDisable()) return;
  // Stops the sideways movement before the body starts to fall.
  if (auto* mover = GetComponent<SoccerDefenseur>()) mover->SetEnabled(false);
  powers->Disable();
  Rotate({1, 0, 0}, 90, 0.2f, nullptr, false);
}

void Defenseur::Rotate(engine::Vector3 axis, float angle, float duration, std::function<void()> callback,
                       bool bTargetReady) {
  fall_ = StartCoroutine(Fall(axis, angle, duration, std::move(callback), bTargetReady));
}

engine::Routine Defenseur::Fall(engine::Vector3 axis, float angle, float duration, std::function<void()> callback,
                                bool bTargetReady) {
  const engine::Quaternion from = transform.Rotation();
  // Multiplying on the right turns about the body's own axis, whatever way it faces.
  const engine::Quaternion to = from * engine::Quaternion::AngleAxis(isGardien ? angle : -angle, axis);
  float elapsed = 0;
  // A duration of zero skips the loop, and with it the division, and lands on the final pose at
  // once.
  while (elapsed < duration) {
    transform.SetRotation(engine::Quaternion::Slerp(from, to, elapsed / duration));
    co_await engine::NextFrame();
    elapsed += engine::Rt().time.DeltaTime();
  }
  transform.SetRotation(to);
  co_await engine::WaitForSeconds(0.55f);
  if (bTargetReady) co_return;
  transform.SetRotation(to);
  // Before the callback, which therefore runs when the figure has already been hidden or handed to
  // Destroy.
  Go();
  if (callback) callback();
}

void Defenseur::Go() {
  if (isGardien) {
    if (engine::GameObject* root = TwoUp(transform)) root->SetActive(false);
    return;
  }
  // The fall routine ends with the object.
  if (engine::Transform* parent = transform.Parent()) engine::Destroy(parent->gameObject);
}

void Defenseur::DestroDefenseur() {
  // Without this a fall under way could still reach Go and its callback.
  StopCoroutine(fall_);
  if (engine::Transform* parent = transform.Parent()) engine::Destroy(parent->gameObject);
}
