#pragma once
#include "engine/core/scene.h"

// The squad prototype's game id, also its build-list scene name.
inline constexpr const char* kSquadTacticsGameId = "kelp_squad_tactics";

// Builds the squad scene: the board with its cells, landmarks and units, the highlight pool, the selection
// managers, the unit kinds and damage matrix, the squad shop and the turn panels.
void BuildSquadTacticsScene(engine::Scene& scene);
