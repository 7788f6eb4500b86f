#pragma once
#include "engine/core/scene.h"

// The wall-jump runner's game id, also its build-list scene name.
inline constexpr const char* kWallRunnerGameId = "kelp_wall_runner";

// Builds the wall-jump runner's scene: its controllers and hub, the track of chunks by biome, the player, the
// match screen, the sounds and the scripted intro.
void BuildWallRunnerScene(engine::Scene& scene);
