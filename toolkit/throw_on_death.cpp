/*
 * Turns a death event into a delayed explosion. Awake finds the event's owner, Start subscribes to
 * it, and OnDestroy unsubscribes, so the callback, which captures this, does not outlive the
 * component.
 */
#include "toolkit/throw_on_death.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"

void ThrowOnDeath::Awake() { deadable = GetComponent<IDeadable>(); }

void ThrowOnDeath::Start() {
  if (IDeadable* d = deadable.Get()) subscription = d->OnDeath().Add([this] { StartCoroutine(ThrowNextFrame()); });
}

void ThrowOnDeath::OnDestroy() {
  // A subscription of 0 means Start never subscribed.
  if (IDeadable* d = deadable.Get(); d && subscription) d->OnDeath().Remove(subscription);
}

engine::Routine ThrowOnDeath::ThrowNextFrame() {
  co_await engine::NextFrame();
  // Read after the wait, so the blast starts where the object is now.
  const engine::Vector3 centre = transform.Position();
  for (engine::Collider* c : engine::Physics::OverlapSphere(centre, detectRadius)) {
    if (std::find(ignoreTags.begin(), ignoreTags.end(), c->Tag()) != ignoreTags.end()) continue;
    // Colliders without a body cannot be pushed and are passed over.
    if (engine::Rigidbody* body = c->AttachedRigidbody())
      body->AddExplosionForce(throwForce, centre, detectRadius, 0.5f, engine::ForceMode::Impulse);
  }
}
