#pragma once
#include "engine/core/scene.h"

// The jumper's game id, also its build-list scene name.
inline constexpr const char* kJumperGameId = "kelp_jumper";

// Builds the jumper's scene: its controllers, the player with its colliders, the level's templates and generator,
// the camera with the remover, the screen sides, the shot power, the screens, sounds and scenery.
void BuildJumperScene(engine::Scene& scene);
