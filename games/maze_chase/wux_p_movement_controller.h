/*
 * Splits steering from motion: CalculateInput takes a wanted direction, and DoFixedUpdate carries
 * the movement out.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Base of the maze's movers.
class WUX_P_MovementController : public engine::MonoBehaviour {
 public:
  virtual engine::Vector3 CurrentMoveDirection() const = 0;
  virtual void SetCurrentMoveDirection(engine::Vector3 direction) = 0;
  virtual float MoveMagn() const = 0;
  // An implementation may ignore the value: WUX_P_PointMovementController does, because it reads
  // its speed from the body.
  virtual void SetMoveMagn(float value) = 0;
  virtual void Init() = 0;
  virtual void CalculateInput(engine::Vector2 newDirection) = 0;
  virtual void DoFixedUpdate() = 0;
};
