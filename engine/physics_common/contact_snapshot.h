#pragma once
#include <array>
#include <cstddef>

namespace engine {

// A contact as a step recorded it, for the events it makes: both sides' velocities where they touch and up to N
// points, the normals pointing from a toward b (a being the pair's lower id).
template <class Vec, class Point, size_t N>
struct ContactSnapshot {
  static constexpr int kMaxPoints = static_cast<int>(N);
  Vec velocityA, velocityB;
  int count = 0;
  std::array<Point, N> points{};
};

}  // namespace engine
