#pragma once
#include "engine/core/ref.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "toolkit/mono_singleton.h"

// The keyboard's reading for desktop tests: the "Horizontal" axis times speed (steering is the tilt's).
class JumpInputController : public MonoSingleton<JumpInputController> {
 public:
  engine::Ref<engine::Rigidbody2D> rbPlayer;
  float speed = 3;
  float moveX = 0;

  void Update() override;
};
