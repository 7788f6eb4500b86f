/*
 * Switches a character between animation and physics by flipping the same pieces each way. Start
 * gathers the parts and puts them in the off state; TurnOnRagdoll and TurnOffRagdoll then switch
 * the character's own collider, the animator, and the trigger and kinematic flags of the parts.
 * Push works through the same list, so it has nothing to push before Start.
 */
#include "toolkit/ragdoll_body.h"

#include "toolkit/extensions.h"
#include "engine/core/game_object.h"

void RagdollBody::RagdollPart::ResetPositionAndRotation() {
  if (engine::Collider* c = collider.Get()) {
    c->transform.SetLocalPosition(initPosition);
    c->transform.SetLocalRotation(initRotation);
  }
}

void RagdollBody::Awake() {
  initialParent = transform.Parent();
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (!myCollider) myCollider = GetComponent<engine::Collider>();
}

void RagdollBody::Start() {
  ragdollParts.clear();
  engine::RecycledVector<engine::Collider*> colliders;
  gameObject.GetComponentsInChildren<engine::Collider>(colliders, true);
  ragdollParts.reserve(colliders.size());
  for (engine::Collider* c : colliders) {
    if (&c->gameObject == &gameObject || !Core::Extensions::Includes(ragdollMask, c->gameObject.layer)) continue;
    c->SetIsTrigger(true);
    engine::Rigidbody* body = c->AttachedRigidbody();
    // A collider without a rigidbody is still listed, so that its trigger flag is switched with
    // the others.
    if (body) {
      body->SetIsKinematic(true);
      body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    }
    // The local pose at this moment is the one ResetPositionAndRotation goes back to, wherever the
    // character has moved since.
    ragdollParts.push_back({body, c, c->transform.LocalPosition(), c->transform.LocalRotation()});
  }
}

void RagdollBody::TurnOnRagdoll() {
  // The character's own collider goes off before the parts turn solid, so that they do not collide
  // with it.
  if (engine::Collider* own = myCollider.Get()) own->SetEnabled(false);
  engine::Animator* anim = animator.Get();
  if (anim) anim->SetEnabled(false);
  for (auto& part : ragdollParts) {
    if (engine::Collider* c = part.collider.Get()) c->SetIsTrigger(false);
    if (engine::Rigidbody* b = part.rigidbody.Get()) b->SetIsKinematic(false);
  }
  // Detached with its world pose kept, so the animator's object no longer follows the movement of
  // its former parent.
  if (anim) anim->transform.SetParent(nullptr, true);
}

void RagdollBody::TurnOffRagdoll() {
  if (engine::Collider* own = myCollider.Get()) own->SetEnabled(true);
  engine::Animator* anim = animator.Get();
  if (anim) anim->SetEnabled(true);
  for (auto& part : ragdollParts) {
    if (engine::Collider* c = part.collider.Get()) c->SetIsTrigger(true);
    if (engine::Rigidbody* b = part.rigidbody.Get()) b->SetIsKinematic(true);
  }
  if (anim) anim->transform.SetParent(initialParent.Get(), true);
}

// The force is not shared out: a force of 10 on 8 parts with rigidbodies adds up to an impulse of
// 80.
void RagdollBody::Push(engine::Vector3 force) {
  for (auto& part : ragdollParts)
    if (engine::Rigidbody* b = part.rigidbody.Get()) b->AddForce(force, engine::ForceMode::Impulse);
}
