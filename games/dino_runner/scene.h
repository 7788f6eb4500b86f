#pragma once
#include "engine/core/scene.h"

// The dino runner's game id, also its build-list scene name.
inline constexpr const char* kDinoRunnerGameId = "kelp_dino_runner";

// Builds the dino runner's scene: the hub and its managers, the track chunks with their lanes and things, the
// runner, its lane points, the bosses, the lava, the intro set and the HUD.
void BuildDinoRunnerScene(engine::Scene& scene);
