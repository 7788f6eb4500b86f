/*
 * Ties a click to one host command: Init stores and shows the text and subscribes, and a click
 * passes that text on.
 */
#include "bridge/rn_message_button.h"

#include "bridge/vessa_message_manager.h"

void RNMessageButton::Init(std::string text) {
  message = std::move(text);
  messageText->SetText(message);
  button->onClick.Add<&RNMessageButton::Clicked>(this);
}

void RNMessageButton::Clicked() {
  // Without a manager the command is dropped, but the listeners are still told.
  if (VessaMessageManager* manager = VessaMessageManager::Instance()) manager->HandleActionMessage(message);
  OnClicked.Invoke();
}
