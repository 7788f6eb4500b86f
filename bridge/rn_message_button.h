#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// Developer tool: one button that hands its host command to the message manager when clicked.
class RNMessageButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> messageText;
  std::string message;
  engine::Event<> OnClicked;

  void Init(std::string text);

 private:
  void Clicked();
};
