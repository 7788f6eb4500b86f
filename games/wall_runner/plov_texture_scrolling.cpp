/*
 * Sets the sprite material's scroll speed to zero on the first TapToStartEvent, then unsubscribes,
 * so later presses do nothing here.
 */
#include "games/wall_runner/plov_texture_scrolling.h"

#include "games/wall_runner/plov_game_controller.h"

void Plov_TextureScrolling::Start() {
  Plov_GameController::Instance()->TapToStartEvent.Add<&Plov_TextureScrolling::StopScrolling>(this);
}

void Plov_TextureScrolling::StopScrolling() {
  if (rendererSprite) rendererSprite->material().SetFloat("_Speed", 0);
  Plov_GameController::Instance()->TapToStartEvent.Remove<&Plov_TextureScrolling::StopScrolling>(this);
}
