#pragma once
#include "engine/math/vector2.h"

namespace engine {

// 2D settings shared by every scene of a runtime (Rt().Statics<Physics2DSettings>()).
struct Physics2DSettings {
  Vector2 gravity{0, -9.81f};
  bool queriesHitTriggers = true;
};

}  // namespace engine
