#pragma once
#include "engine/core/event.h"
#include "games/arena_shooter/qex_base_movement.h"

// Moves the hero by a force along the on-screen joystick.
class QEX_PlayerMovementController : public QEX_BaseMovement {
 public:
  float forceMultiplied = 10;
  // The joystick's dead zone.
  float zeroSpeed = 0.1f;
  engine::Event<> OnStop;

  float MoveSpeed() const override;
  bool UpdateMovement() override;
  void Init() override {}
};
