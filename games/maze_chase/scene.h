#pragma once
#include "engine/core/scene.h"

// The maze chase's id, also its build-list scene name.
inline constexpr const char* kMazeChaseGameId = "kelp_maze_chase";

// Builds the maze chase's scene: the maze, its pickups, the hero and the four enemies, the match's controllers and
// its screens.
void BuildMazeChaseScene(engine::Scene& scene);
