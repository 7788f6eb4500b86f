#pragma once
#include "engine/core/scene.h"

// The swimmer's game id, also its build-list scene name.
inline constexpr const char* kSwimmerGameId = "drifty_kelp";

// Builds the swimmer's scene: its controllers, swimmer, ghost, pipe templates, walls, screens and sounds.
void BuildSwimmerScene(engine::Scene& scene);

