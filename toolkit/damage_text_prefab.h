#pragma once
#include <string>

#include "engine/core/prefab.h"
#include "engine/math/vector3.h"

// The template of a floating text: a world-space canvas whose group lets touches through, a label at
// `labelOffset` and the DamageText that shows, moves and fades it.
engine::Prefab DamageTextPrefab(std::string name, engine::Vector3 labelOffset = {});
