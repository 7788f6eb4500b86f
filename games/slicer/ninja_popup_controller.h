#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "games/slicer/popup_style.h"
#include "toolkit/mono_singleton.h"

class NinjaRefPopup;

// One popup on screen at a time: gold points, the buff items, combos and the shield.
class NinjaPopupController : public MonoSingleton<NinjaPopupController> {
 public:
  engine::Ref<NinjaRefPopup> kelpGold, kelpFreeze, kelpBomb, kelpShieldBomb, combo;
  // The popup on screen, or none.
  engine::Ref<NinjaRefPopup> isPlaying;

  void ShowPopup(PopupStyle type, int32_t value);
  // Cancels the popup on screen, if any.
  void CheckHidePreviousPopup();
};
