#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/layers/layer_mask.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

// The ragdoll switch of an animated character. Off (parts kinematic triggers, the animator driving) from its
// start until TurnOnRagdoll; TurnOffRagdoll returns to that state without moving the parts back.
class RagdollBody : public engine::MonoBehaviour {
 public:
  struct RagdollPart {
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Collider> collider;
    engine::Vector3 initPosition;     // local
    engine::Quaternion initRotation;  // local
    void ResetPositionAndRotation();
  };

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Collider> myCollider;
  engine::LayerMask ragdollMask;
  engine::Ref<engine::Transform> initialParent;
  // Characters come in with pooled pieces of level mid-run: their lists are recycled with them.
  engine::RecycledVector<RagdollPart> ragdollParts;

  void Awake() override;
  // Collects the parts: colliders in the children on a ragdoll layer (not the body's own).
  void Start() override;

  void TurnOnRagdoll();
  void TurnOffRagdoll();
  // An impulse on every part.
  void Push(engine::Vector3 force);
};
