#pragma once
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A seeded xorshift128 source. Integer ranges exclude the upper bound; float ranges include both ends and accept
// reversed bounds.
class Random {
 public:
  explicit Random(uint32_t seed = 1) { InitState(seed); }
  void InitState(uint32_t seed);

  uint32_t NextUInt();
  // [min, max); max <= min gives min.
  int Range(int min, int max);
  // [min, max] (or [max, min]).
  float Range(float min, float max);
  // [0, 1] with both ends.
  float Value();
  bool Bool() { return (NextUInt() & 1u) != 0; }
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Quaternion Rotation();

 private:
  uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace engine
