/*
 * Fills and clears a chosen slot, whose stats are null once hidden.
 */
#include "games/squad_tactics/wux_chose_unit_ui.h"

#include "engine/core/game_object.h"

void WUX_ChoseUnitUI::Init() { close->onClick.Add<&WUX_ChoseUnitUI::Close>(this); }

void WUX_ChoseUnitUI::Show(WUX_UnitStatsRef stats) {
  bg->sprite = stats->chosenBGSprite;
  unitSelectedImage->sprite = stats->chosenSprite;
  // Moved last, because both sprites are read through stats first.
  CurrentStats = std::move(stats);
  gameObject.SetActive(true);
}

void WUX_ChoseUnitUI::Hide() {
  gameObject.SetActive(false);
  CurrentStats = nullptr;
}
