/*
 * Switches paired icons so that a life shows either as kept or as lost; empty references and a
 * shorter second list are skipped.
 */
#include "games/maze_chase/wux_p_hpui.h"

#include "engine/core/game_object.h"

namespace {
void Show(const std::vector<engine::Ref<engine::Transform>>& icons, size_t i, bool shown) {
  if (i < icons.size())
    if (engine::Transform* icon = icons[i].Get()) icon->gameObject.SetActive(shown);
}
}  // namespace

void WUX_P_HPUI::Init() {
  for (size_t i = 0; i < hpUIs.size(); ++i) Show(hpUIs, i, true);
}

void WUX_P_HPUI::SetHP(int32_t hp) {
  for (size_t i = 0; i < hpUIs.size(); ++i) {
    // With hp = 1, icons 0 and 1 are kept and icon 2 is lost. The signed cast lets hp = -1 mark
    // icon 0 as lost too.
    const bool lost = static_cast<int64_t>(i) > hp;
    Show(hpUIs, i, !lost);
    Show(disabledUIs, i, lost);
  }
}
