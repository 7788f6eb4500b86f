#pragma once
#include <vector>

#include "engine/math/vector2.h"

// Points in a rectangle no two of which are closer than a radius, spread the natural-looking way (Bridson's
// sampling on a background grid of cells radius / sqrt 2 wide, which hold one point each).
class PoissonDiscSampling {
 public:
  // Points in [0, width) x [0, height), in the order they were accepted; the centre seeds the search and is not
  // itself returned. A radius of 0 or less gives none (logged).
  static std::vector<engine::Vector2> GeneratePoints(float radius, engine::Vector2 sampleRegionSize,
                                                     int numSamplesBeforeRejection = 30);

  // The grid: 0 for an empty cell, else 1 + the index of its point.
  struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<int> cells;
    int& At(int column, int row) { return cells[static_cast<size_t>(row) * columns + column]; }
    int At(int column, int row) const { return cells[static_cast<size_t>(row) * columns + column]; }
    // The cell of a point, clamped into the grid.
    int Column(float x, float cellSize) const;
    int Row(float y, float cellSize) const;
  };

  // Inside the region and no accepted point within two cells closer than radius.
  static bool IsValid(engine::Vector2 candidate, engine::Vector2 sampleRegionSize, float cellSize, float radius,
                      const std::vector<engine::Vector2>& points, const Grid& grid);
};
