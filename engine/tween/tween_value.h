/*
 * Gives all tweenable types one four-float form, so a single value tween can store and blend any
 * of them. Pack goes in, Unpack comes back out, and KindOf supplies the tag that must travel with
 * the floats, since they do not tell a Color from a Vector4 or a Quaternion.
 */
#pragma once
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine::detail {

// Every tweenable value fits in four floats.
enum class ValueKind : unsigned char { Float, Vector2, Vector3, Vector4, Color, Quaternion };

struct TweenValue {
  float v[4] = {0, 0, 0, 0};
};

// Unused places are zero: Vector2(3, 4) becomes {3, 4, 0, 0}.
inline TweenValue Pack(float f) { return {{f, 0, 0, 0}}; }
inline TweenValue Pack(Vector2 a) { return {{a.x, a.y, 0, 0}}; }
inline TweenValue Pack(Vector3 a) { return {{a.x, a.y, a.z, 0}}; }
inline TweenValue Pack(Vector4 a) { return {{a.x, a.y, a.z, a.w}}; }
inline TweenValue Pack(Color a) { return {{a.r, a.g, a.b, a.a}}; }
inline TweenValue Pack(Quaternion a) { return {{a.x, a.y, a.z, a.w}}; }

// Exact match only: int or double fails, so the end type a getter implies must be one of these.
template <class T>
inline constexpr bool IsTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> ||
                                    std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                                    std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// The last branch takes whatever type is left as a Quaternion, so check IsTweenable before calling
// this or KindOf.
template <class T>
T Unpack(const TweenValue& t) {
  if constexpr (std::is_same_v<T, float>) return t.v[0];
  else if constexpr (std::is_same_v<T, Vector2>) return Vector2(t.v[0], t.v[1]);
  else if constexpr (std::is_same_v<T, Vector3>) return Vector3(t.v[0], t.v[1], t.v[2]);
  else if constexpr (std::is_same_v<T, Vector4>) return Vector4(t.v[0], t.v[1], t.v[2], t.v[3]);
  else if constexpr (std::is_same_v<T, Color>) return Color(t.v[0], t.v[1], t.v[2], t.v[3]);
  else return Quaternion(t.v[0], t.v[1], t.v[2], t.v[3]);
}

template <class T>
constexpr ValueKind KindOf() {
  if constexpr (std::is_same_v<T, float>) return ValueKind::Float;
  else if constexpr (std::is_same_v<T, Vector2>) return ValueKind::Vector2;
  else if constexpr (std::is_same_v<T, Vector3>) return ValueKind::Vector3;
  else if constexpr (std::is_same_v<T, Vector4>) return ValueKind::Vector4;
  else if constexpr (std::is_same_v<T, Color>) return ValueKind::Color;
  else return ValueKind::Quaternion;
}

}  // namespace engine::detail
