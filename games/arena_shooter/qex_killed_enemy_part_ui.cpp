/*
 * Fills one entry of the kill panel, skipping an icon or label that is not set; Init resets the
 * count to "0".
 */
#include "games/arena_shooter/qex_killed_enemy_part_ui.h"

void QEX_KilledEnemyPartUI::Init(const engine::SpriteRef& sprite) {
  if (engine::Image* image = icon.Get()) image->sprite = sprite;
  UpdateText("0");
}

void QEX_KilledEnemyPartUI::UpdateText(std::string_view text) {
  if (engine::Text* label = killedEnemiesText.Get()) label->SetText(text);
}
