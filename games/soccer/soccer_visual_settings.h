#pragma once
#include <vector>

#include "engine/core/prefab.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

// The two visual themes of ball, stands, field, goal and net, indexed by theme.
struct Soccer_VisualSettings {
  std::vector<engine::Prefab> ballPrefabs;
  std::vector<engine::Prefab> backgroundPrefabs;
  std::vector<engine::Prefab> tribunesPrefabs;
  std::vector<engine::MaterialRef> fieldMaterials;
  std::vector<engine::MaterialRef> goalMaterials;
  std::vector<engine::SpriteRef> netSprites;
};
