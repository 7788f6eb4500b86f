/*
 * Groups the lives display with the name and score texts, so the HUD can fill one player's corner
 * through a single object.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "games/maze_chase/wux_p_hpui.h"

// The player's corner of the HUD: lives, name and score.
class WUX_P_PlayerUI : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_HPUI> hPUI;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> playerScore;

  WUX_P_HPUI* HPUI() const { return hPUI.Get(); }
  void SetScore(int32_t score);
  // The text reference must be set before a name is given.
  void SetName(std::string_view name) { playerName->SetText(name); }
};
