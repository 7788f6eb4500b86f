#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace engine::box2d_convert {

inline constexpr float kRad = 0.017453292f;
inline constexpr float kDeg = 57.29578f;

inline b2Vec2 B(Vector2 v) { return {v.x, v.y}; }
inline Vector2 V(b2Vec2 v) { return {v.x, v.y}; }

// The rotation about z, in radians within [-pi, pi].
inline float ZAngle(Quaternion q) {
  if (q.x == 0 && q.y == 0) return std::remainder(2 * std::atan2(q.z, q.w), 6.2831853f);
  return std::remainder(q.eulerAngles().z * kRad, 6.2831853f);
}

// The collider a fixture was made for.
inline Collider2D* OwnerOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

inline bool SameAngle(float a, float b) { return std::fabs(std::remainder(a - b, 6.2831853f)) <= 1e-6f; }

}  // namespace engine::box2d_convert
