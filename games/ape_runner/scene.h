#pragma once
#include "engine/core/scene.h"

// The ape runner's game id, also its build-list scene name.
inline constexpr const char* kApeRunnerGameId = "kelp_ape_runner";

// Builds the ape runner's scene: its controllers, the ape, the tutorial, the level's chunks, the camera, the panels
// and the sounds.
void BuildApeRunnerScene(engine::Scene& scene);
