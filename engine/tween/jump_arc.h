#pragma once
#include "engine/math/vector3.h"

namespace engine {

// The path of a leap: the ground travel from start to end, with `jumps` arcs of `height` above it (up is +y).
// A leap is drawn by its progress along this path, so an ease or a curve on the leap changes how fast it travels
// the arcs, never their shape: the peak comes at half the progress, wherever that falls in time.
struct JumpArc {
  Vector3 start;
  Vector3 end;
  float height = 1;
  int jumps = 1;

  // Progress 0 is the start and 1 the end; the ground travel goes on past either end (overshooting eases), the
  // arcs do not: outside [0, 1] the leap is on the ground line.
  Vector3 At(float progress) const;
  // Height above the ground line at this progress.
  float Lift(float progress) const;
};

}  // namespace engine
