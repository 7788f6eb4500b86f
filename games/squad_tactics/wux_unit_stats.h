#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/math/vector2_int.h"
#include "engine/render/sprite.h"
#include "games/squad_tactics/wux_unit_type.h"

// One unit kind, authored as data: what a unit of it can do on the board, and how the shop shows and prices it.
struct WUX_UnitStats {
  float health = 0;
  // Steps (min, max): a target is more than min and at most max steps away.
  engine::Vector2Int minMaxAttackRange;
  engine::Vector2Int moveRange;
  engine::AnimatorControllerPtr inGameAnimator;
  WUX_UnitType unitType = WUX_UnitType::Infantry;
  // The shop card's background.
  engine::SpriteRef bg;
  // The shop card's animation.
  engine::AnimatorControllerPtr IDLE_Anim;
  std::string unitName;
  bool walkOnWater = false;
  bool ranged = false;
  // Price in the shop.
  int32_t bananaCost = 0;
  // The chosen slot's look.
  engine::SpriteRef chosenSprite;
  engine::SpriteRef chosenBGSprite;
};

// Assets are shared by the scene values that name them.
using WUX_UnitStatsRef = std::shared_ptr<const WUX_UnitStats>;
