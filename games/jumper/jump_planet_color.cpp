/*
 * Tints the sprite once with a random palette entry; without a renderer or any colours, the sprite
 * keeps its own.
 */
#include "games/jumper/jump_planet_color.h"

#include "engine/core/runtime.h"
#include "games/jumper/jump_color_controller.h"

void JumpPlanetColor::Start() {
  const JumpColorController* palette = JumpColorController::Instance();
  if (!mSpriteRenderer || !palette || palette->colors.empty()) return;
  const int n = static_cast<int>(palette->colors.size());
  mSpriteRenderer->color = palette->colors[static_cast<size_t>(engine::Rt().random.Range(0, n))];
}
