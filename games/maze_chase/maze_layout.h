#pragma once
#include "games/maze_chase/scene_values.h"

// The maze fixture read as cells: cell (0, 0) at the bottom left; everything outside is wall.
namespace maze_layout {

inline char Cell(int x, int y) {
  if (x < 0 || y < 0 || x >= maze_scene::kWidth || y >= maze_scene::kHeight) return '#';
  return maze_scene::kMaze[static_cast<size_t>(maze_scene::kHeight - 1 - y)][x];
}
// The pen is a wall to the bodies.
inline bool IsWall(int x, int y) {
  const char c = Cell(x, y);
  return c == '#' || c == 'G';
}

}  // namespace maze_layout
