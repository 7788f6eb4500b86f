#pragma once
#include "engine/core/scene.h"

// The soccer game's id, also its build-list scene name.
inline constexpr const char* kSoccerGameId = "kelp_soccer";

// Builds the soccer game's scene: the pitch and goal, the camera rig with the ball, the keeper and the defender
// template, the corner targets, the match's controllers and its screens.
void BuildSoccerScene(engine::Scene& scene);
