/*
 * Connects a click on the button beside it to the exit offer: Start finds the button and
 * subscribes OnClick, which calls Show. An unset button or offer makes its step do nothing.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "games/maze_chase/wux_exit_offer_ui.h"

// The HUD's exit button: it opens the exit confirmation.
class WUX_ExitButton : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_ExitOfferUI> exitOfferUI;
  engine::Ref<engine::Button> exitButton;

  void Start() override {
    exitButton = GetComponent<engine::Button>();
    if (engine::Button* button = exitButton.Get()) button->onClick.Add<&WUX_ExitButton::OnClick>(this);
  }

 private:
  void OnClick() {
    if (WUX_ExitOfferUI* offer = exitOfferUI.Get()) offer->Show();
  }
};
