#pragma once
#include "engine/core/scene.h"

// The hoop game's id, also its build-list scene name.
inline constexpr const char* kHoopGameId = "kelp_hoop";

// Builds the hoop game's scene: the court, the hoop, both balls, the match's controllers and its screens.
void BuildHoopScene(engine::Scene& scene);

