#pragma once
#include "engine/core/component.h"

namespace engine {

// Makes the colliders on its object that are used by an effector one-way: a body coming from the far side of the
// surface passes through for as long as it keeps touching; one arriving from within the surface arc lands.
class PlatformEffector2D final : public Component {
 public:
  bool useOneWay = true;
  // Degrees around the surface's up direction (the object's up turned by rotationalOffset) that count as "above".
  float surfaceArc = 180;
  float rotationalOffset = 0;
};

}  // namespace engine
