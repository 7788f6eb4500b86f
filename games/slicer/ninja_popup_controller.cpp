/*
 * Switches the screen to a new popup: the previous one is cancelled, the style picks which popup
 * shows and what it says, and isPlaying remembers it for the next switch. A popup reference that
 * is not set shows nothing and is logged as null.
 */
#include "games/slicer/ninja_popup_controller.h"

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/format/inline_text.h"
#include "games/slicer/ninja_ref_popup.h"

void NinjaPopupController::CheckHidePreviousPopup() {
  if (NinjaRefPopup* playing = isPlaying.Get()) playing->CancelPopup();
}

void NinjaPopupController::ShowPopup(PopupStyle type, int32_t value) {
  // Runs before the style is looked at, so even a style without a case hides the current popup.
  CheckHidePreviousPopup();
  NinjaRefPopup* popup = nullptr;
  const char* text = nullptr;
  switch (type) {
    case PopupStyle::BOMB:
      popup = kelpBomb.Get();
      text = "IsPlaying Bomb";
      // The 0 is a food count, written only by a popup that has both texts.
      if (popup) popup->ShowPopUp(value, 0);
      break;
    case PopupStyle::GOLD:
      popup = kelpGold.Get();
      text = "IsPlaying Gold";
      if (popup) popup->ShowPopUp(value, 0);
      break;
    case PopupStyle::COMBO:
      popup = combo.Get();
      text = "IsPlaying Combo";
      if (popup) popup->ShowPopUp(value, 0);
      break;
    case PopupStyle::GOLD_FREEZE:
      popup = kelpFreeze.Get();
      text = "IsPlaying Gold";
      if (popup) popup->ShowGoldBuffPopUp("Freeze!");
      break;
    case PopupStyle::GOLD_FIRE:
      // Fire reuses the gold popup, with a text in place of the points.
      popup = kelpGold.Get();
      text = "IsPlaying Gold";
      if (popup) popup->ShowGoldBuffPopUp("More food!");
      break;
    case PopupStyle::SHIELD_BOMB:
      popup = kelpShieldBomb.Get();
      text = "IsPlaying SHIELD BOMB";
      if (popup) popup->ShowPopUp(value, 0);
      break;
    default:
      return;
  }
  // A popup that was shown has already registered itself; this line matters for a null one, as it
  // clears the popup just cancelled.
  isPlaying = popup;
  engine::InlineText<> line(text);
  if (popup)
    line << popup->gameObject.name << " (NinjaRefPopup)";
  else
    line << "null";
  engine::Debug::Log(line);
}
