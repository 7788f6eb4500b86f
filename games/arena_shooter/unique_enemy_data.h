#pragma once
#include <cstdint>

#include "engine/core/prefab.h"
#include "engine/render/sprite.h"

// One enemy kind: its template (whose name is the kind), its icon and its points per kill.
struct UniqueEnemyData {
  engine::Prefab enemy;
  engine::SpriteRef sprite;
  int32_t scrore = 0;
};
