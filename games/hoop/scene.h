#pragma once
#include "engine/core/scene.h"

// Builds the hoop game's scene: the court, the hoop, both balls, the match's controllers and its screens.
void BuildHoopScene(engine::Scene& scene);
