/*
 * Scatters random points over a rectangle while keeping a minimum distance between them.
 * GeneratePoints grows outward from the middle: it picks a live spawn point, tries candidates
 * around it, and drops the spawn point once a full round fails. IsValid looks up neighbours in the
 * background grid, so a test reads at most 25 cells instead of the whole list.
 */
#include "games/ape_runner/poisson_disc_sampling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace {
constexpr float kSqrt2 = 1.4142135f;
}

// Clamped because rounding in the division can put a point just short of the edge one column too
// far.
int PoissonDiscSampling::Grid::Column(float x, float cellSize) const {
  return std::clamp(static_cast<int>(std::floor(x / cellSize)), 0, std::max(columns - 1, 0));
}
int PoissonDiscSampling::Grid::Row(float y, float cellSize) const {
  return std::clamp(static_cast<int>(std::floor(y / cellSize)), 0, std::max(rows - 1, 0));
}

bool PoissonDiscSampling::IsValid(engine::Vector2 candidate, engine::Vector2 sampleRegionSize, float cellSize,
                                  float radius, const std::vector<engine::Vector2>& points, const Grid& grid) {
  // Written as a negated test so that a NaN coordinate is turned away too.
  if (!(candidate.x >= 0 && candidate.x < sampleRegionSize.x && candidate.y >= 0 && candidate.y < sampleRegionSize.y))
    return false;
  if (grid.columns <= 0 || grid.rows <= 0) return false;
  const int cellX = grid.Column(candidate.x, cellSize);
  const int cellY = grid.Row(candidate.y, cellSize);
  // The radius spans about 1.41 cells, so a point nearer than that lies at most two cells off.
  const int x0 = std::max(0, cellX - 2), x1 = std::min(cellX + 2, grid.columns - 1);
  const int y0 = std::max(0, cellY - 2), y1 = std::min(cellY + 2, grid.rows - 1);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const int e = grid.At(x, y);
      if (e == 0) continue;
      const engine::Vector2 d{candidate.x - points[static_cast<size_t>(e - 1)].x,
                              candidate.y - points[static_cast<size_t>(e - 1)].y};
      if (d.x * d.x + d.y * d.y < radius * radius) return false;
    }
  return true;
}

std::vector<engine::Vector2> PoissonDiscSampling::GeneratePoints(float radius, engine::Vector2 sampleRegionSize,
                                                                 int numSamplesBeforeRejection) {
  std::vector<engine::Vector2> points;
  if (!(radius > 0)) {
    // A zero cell size would make the grid endless.
    engine::Debug::LogWarning("PoissonDiscSampling: radius " + std::to_string(radius) + " places no point");
    return points;
  }
  const float cellSize = radius / kSqrt2;
  Grid grid;
  // With radius 1 a cell is 0.707 wide, and a region 10 wide gets ceil(14.14) = 15 columns.
  grid.columns = sampleRegionSize.x > 0 ? static_cast<int>(std::ceil(sampleRegionSize.x / cellSize)) : 0;
  grid.rows = sampleRegionSize.y > 0 ? static_cast<int>(std::ceil(sampleRegionSize.y / cellSize)) : 0;
  if (grid.columns <= 0 || grid.rows <= 0) return points;
  grid.cells.assign(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows), 0);

  engine::Random& random = engine::Rt().random;
  std::vector<engine::Vector2> spawnPoints{{sampleRegionSize.x / 2, sampleRegionSize.y / 2}};
  // Ends because a failed round removes a spawn point and only so many points fit. In a 1 x 1
  // region with radius 1 no candidate fits around the centre, so the result is empty.
  while (!spawnPoints.empty()) {
    const int i = random.Range(0, static_cast<int>(spawnPoints.size()));
    const engine::Vector2 centre = spawnPoints[static_cast<size_t>(i)];
    bool accepted = false;
    for (int k = 0; k < numSamplesBeforeRejection; ++k) {
      const float angle = random.Value() * engine::Mathf::PI * 2;
      const float distance = random.Range(radius, 2 * radius);
      const engine::Vector2 candidate{centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance};
      if (IsValid(candidate, sampleRegionSize, cellSize, radius, points, grid)) {
        points.push_back(candidate);
        spawnPoints.push_back(candidate);
        // Stored after the push, so size() is the new point's index plus one.
        grid.At(grid.Column(candidate.x, cellSize), grid.Row(candidate.y, cellSize)) = static_cast<int>(points.size());
        accepted = true;
        break;
      }
    }
    if (!accepted) spawnPoints.erase(spawnPoints.begin() + i);
  }
  return points;
}
