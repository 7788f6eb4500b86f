#pragma once
#include "engine/core/event.h"

// An object that can die and announces it.
class IDeadable {
 public:
  virtual ~IDeadable() = default;
  virtual bool IsDead() const = 0;
  virtual engine::Event<>& OnDeath() = 0;
  virtual void Die() = 0;
};
