#pragma once
#include "engine/core/scene.h"

// Whack-a-dog's game id, also its build-list scene name.
inline constexpr const char* kWhackGameId = "kelp_whack";

// Builds the whack-a-dog scene: the camera, the match controller, the hub and its parts, nine holes of ten
// characters each, the five characters of the choice, the display and the sounds.
void BuildWhackScene(engine::Scene& scene);
