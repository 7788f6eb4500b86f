#pragma once
#include "engine/core/component.h"
#include "engine/core/transform.h"

// Finds what a character shoots at.
class QEX_AIM : public engine::MonoBehaviour {
 public:
  // Null when there is nothing to shoot at.
  virtual engine::Transform* GetClosestTarget() = 0;
};
