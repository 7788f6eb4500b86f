#pragma once
#include "engine/math/vector3.h"

namespace engine {

// 3D settings shared by every scene of a runtime (Rt().Statics<PhysicsSettings>()).
struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  // Contacts slower than this (m/s) do not bounce.
  float bounceThreshold = 2;
};

}  // namespace engine
