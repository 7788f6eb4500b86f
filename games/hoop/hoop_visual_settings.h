#pragma once
#include <vector>

#include "engine/core/prefab.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

// The skins of the hoop game: entry i of each list forms skin i.
struct Hoop_VisualSettings {
  std::vector<engine::MaterialRef> ballMaterials;
  std::vector<engine::Prefab> backgroundPrefabs;
  std::vector<engine::MaterialRef> circleMaterials;
  std::vector<engine::MaterialRef> meshMaterials;
  std::vector<engine::SpriteRef> hoopBGSprite;
};
