#pragma once
#include "engine/core/scene.h"

// The food-slicing game's id, also its build-list scene name.
inline constexpr const char* kSlicerGameId = "kelp_slicer";

// Builds the slicing scene: the camera over the food plane, the throw points and the kill zone, the food, gold,
// buff and bomb templates with their halves, the blade and its trail, the match's controllers and its screens.
void BuildSlicerScene(engine::Scene& scene);
