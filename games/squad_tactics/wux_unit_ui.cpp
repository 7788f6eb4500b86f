/*
 * Fills a shop card from one kind's stats, which must not be null, hooks the button to Press, and
 * keeps the stats in CurrentStats for whoever receives OnUnitPress.
 */
#include "games/squad_tactics/wux_unit_ui.h"

#include <string>

#include "engine/core/game_object.h"

void WUX_UnitUI::Init(WUX_UnitStatsRef stats) {
  const WUX_UnitStats& kind = *stats;
  BG->sprite = kind.bg;
  IdleAnimator->SetController(kind.IDLE_Anim);
  cost->SetText(std::to_string(kind.bananaCost));
  unitName->SetText(kind.unitName);
  inf->gameObject.SetActive(!kind.ranged);
  range->gameObject.SetActive(kind.ranged);
  canSwim->gameObject.SetActive(kind.walkOnWater);
  pressButton->onClick.Add<&WUX_UnitUI::Press>(this);
  CurrentStats = std::move(stats);
}
