/*
 * Prepares the lives and rage timer if they are present, and writes the level label, starting at
 * level 1.
 */
#include "games/maze_chase/wux_p_game_ui.h"

#include "engine/format/format.h"

void WUX_P_GameUI::Init() {
  if (WUX_P_HPUI* lives = playerUI ? playerUI->HPUI() : nullptr) lives->Init();
  if (WUX_P_Timer* t = timer.Get()) t->Init();
  SetLevel(1);
}

void WUX_P_GameUI::SetLevel(int32_t level) {
  if (engine::Text* label = levelText.Get()) engine::FormatInto(label->MutableText(), "Level {0}", level);
}
