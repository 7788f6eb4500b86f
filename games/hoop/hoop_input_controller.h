/*
 * Puts a test body back at startPos, or does nothing when no body is set.
 */
#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"

// Developer reset of a test body.
class HoopInputController : public MonoSingleton<HoopInputController> {
 public:
  engine::Vector3 startPos;
  engine::Ref<engine::Rigidbody> rb;

  void Restart() {
    if (!rb) return;
    // Made kinematic first, so forces no longer drive the body once it is placed; it stays that
    // way afterwards.
    rb->SetIsKinematic(true);
    rb->transform.SetPosition(startPos);
    rb->SetPosition(startPos);
  }
};
