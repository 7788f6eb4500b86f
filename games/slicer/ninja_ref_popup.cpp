/*
 * Shows one popup and hides it again. Both ways of showing end in BecomePlaying, which registers
 * the popup with the controller and sets the state Update waits for; Update then scales it in
 * unscaled time and hides it after timeToShow. CancelPopup cuts this short and leaves the
 * controller's isPlaying to its caller.
 */
#include "games/slicer/ninja_ref_popup.h"

#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "games/slicer/ninja_popup_controller.h"
#include "toolkit/camera_shake.h"

namespace {

void Show(const engine::Ref<engine::Text>& text, bool on) {
  if (text) text->gameObject.SetActive(on);
}

}  // namespace

void NinjaRefPopup::BecomePlaying() {
  if (auto* popups = NinjaPopupController::Instance()) popups->isPlaying = this;
  popupType = PopupType::SHOWING;
}

void NinjaRefPopup::ShowPopUp(int32_t value, int32_t secondaryValue) {
  // Without a secondary text the value is not written, and the primary shows the text it already
  // had.
  if (tSecondary) {
    if (tPrimary) engine::FormatInto(tPrimary->MutableText(), "{0} foods", secondaryValue);
    engine::FormatInto(tSecondary->MutableText(), "+{0}", value);
    Show(tSecondary, true);
  }
  Show(tPrimary, true);
  if (child) {
    child->SetActive(true);
    if (auto* shake = child->GetComponent<CameraShake>()) shake->shakeDuration = 1.45f;
  }
  BecomePlaying();
}

void NinjaRefPopup::ShowGoldBuffPopUp(std::string_view text) {
  if (tPrimary) {
    tPrimary->SetText(text);
    Show(tPrimary, true);
  }
  BecomePlaying();
}

void NinjaRefPopup::CancelPopup() {
  // Neither way of showing resets this, so it is done here for the next one to start at the
  // beginning of the curve.
  timeElapsed = 0;
  popupType = PopupType::HIDDEN;
  currentTime = 0;
  Show(tSecondary, false);
  Show(tPrimary, false);
}

void NinjaRefPopup::Update() {
  if (popupType != PopupType::SHOWING) return;
  timeElapsed += engine::Rt().time.UnscaledDeltaTime();
  const float a = acAnim.Evaluate(timeElapsed);
  transform.SetLocalScale({a, a, 0});
  if (timeElapsed <= timeToShow) return;
  timeElapsed = 0;
  popupType = PopupType::HIDDEN;
  currentTime = 0;
  if (child) child->SetActive(false);
  Show(tSecondary, false);
  Show(tPrimary, false);
  // Cleared only while it still points here, so a popup that has taken over since is not
  // forgotten.
  if (auto* popups = NinjaPopupController::Instance(); popups && popups->isPlaying == this) popups->isPlaying = nullptr;
}
