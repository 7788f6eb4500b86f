/*
 * Listens for the death event from Start until OnDestroy, and answers it by releasing the ragdoll
 * and pushing its parts.
 */
#include "toolkit/ragdoll_on_death.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void RagdollOnDeath::Awake() {
  if (!ragdollBody) ragdollBody = GetComponent<RagdollBody>();
  deadable = GetComponent<IDeadable>();
}

void RagdollOnDeath::Start() {
  if (IDeadable* d = deadable.Get()) subscription = d->OnDeath().Add([this] { OnDeath(); });
}

void RagdollOnDeath::OnDestroy() {
  if (IDeadable* d = deadable.Get(); d && subscription) d->OnDeath().Remove(subscription);
}

void RagdollOnDeath::OnDeath() {
  RagdollBody* body = ragdollBody.Get();
  if (!body) return;
  // The ragdoll goes on first, because an impulse does not move bodies that are still kinematic.
  body->TurnOnRagdoll();
  body->Push(transform.InverseTransformDirection(pushDirectionRelative) * pushForce);
}
