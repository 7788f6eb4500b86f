/*
 * Creates a button for each preset command under a common holder and hides the holder after a
 * click. The button hands over its command before it raises the event that hides the list.
 */
#include "bridge/rn_message_simulator.h"

#include "bridge/rn_message_button.h"
#include "engine/core/game_object.h"

void RNMessageSimulator::Start() {
  for (const std::string& message : messages) {
    engine::GameObject& copy = engine::Instantiate(messageButtonPrefab, messageButtonsHolder.Get());
    RNMessageButton* button = copy.GetComponent<RNMessageButton>();
    // Fails at the first message when the template's root has no RNMessageButton.
    if (!button) throw engine::NullReference();
    button->Init(message);
    button->OnClicked.Add<&RNMessageSimulator::OnButtonClicked>(this);
  }
}

void RNMessageSimulator::OnButtonClicked() { messageButtonsHolder->gameObject.SetActive(false); }
