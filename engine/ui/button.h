#pragma once
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

// A click on it (press and release over the same button) raises onClick, when the button is active, enabled and
// interactable. Code and scene set-up add listeners alike; Click() does what a click does.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void Click();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
