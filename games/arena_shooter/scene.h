#pragma once
#include "engine/core/scene.h"

// The arena shooter's id, also its build-list scene name.
inline constexpr const char* kArenaShooterGameId = "kelp_arena_shooter";

// Builds the arena: the hub and its parts, the hero, the enemy kinds and their waves, pickups, hazards and a
// bridge, the camera rig and the match screen.
void BuildArenaShooterScene(engine::Scene& scene);
