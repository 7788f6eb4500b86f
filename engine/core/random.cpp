/*
 * Each draw steps one four-word state, so results depend on the seed and on how many draws came
 * before. Shapes and rotations are built from several draws of Value.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Random::InitState(uint32_t seed) {
  // Spread the seed over the state, as the usual engine source does (a 1812433253 linear step).
  x_ = seed;
  y_ = x_ * 1812433253u + 1;
  z_ = y_ * 1812433253u + 1;
  w_ = z_ * 1812433253u + 1;
}

uint32_t Random::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
  return w_;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The difference is taken in 64 bits: the full int range spans 4294967295, which an int can't
  // hold.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vector2 Random::InsideUnitCircle() {
  float a = Range(0.0f, 2.0f * Mathf::PI);
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose disc is
  // a quarter of the whole.
  float r = std::sqrt(Value());
  return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::OnUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Quaternion Random::Rotation() {
  return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}

}  // namespace engine
