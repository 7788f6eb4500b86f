/*
 * Puts stones at sampled points around the placer. Validate generates the points, and OnEnable
 * shuffles a copy and gives each stone one of them, so the positions stay the same while the
 * stones trade places.
 */
#include "games/ape_runner/ape_stone_placer.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/ape_runner/poisson_disc_sampling.h"
#include "toolkit/list_extensions.h"

void ApeStonePlacer::Validate() {
  points = PoissonDiscSampling::GeneratePoints(radius, regionSize, rejectionSamples);
  sampled = true;
}

void ApeStonePlacer::OnEnable() {
  if (!sampled) Validate();
  shuffled.assign(points.begin(), points.end());
  ListExtensions::Shuffle(shuffled);
  // Surplus stones stay where they are; surplus points go unused until another shuffle.
  const size_t n = std::min(shuffled.size(), stones.size());
  for (size_t i = 0; i < n; ++i)
    if (engine::Transform* stone = stones[i].Get()) Randomize(*stone, {shuffled[i].x, shuffled[i].y, 0});
}

void ApeStonePlacer::Randomize(engine::Transform& stone, engine::Vector3 position) {
  engine::Random& random = engine::Rt().random;
  // The offset is added along world axes, so the placer's rotation turns each stone but not the
  // layout.
  stone.SetPosition(transform.Position() + position);
  stone.SetRotation(transform.Rotation() * engine::Quaternion::Euler({0, 0, random.Range(0.0f, 360.0f)}));
  const float s = random.Range(0.9f, 1.1f);
  stone.SetLocalScale({s, s, s});
}
