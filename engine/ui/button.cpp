/*
 * Passes pointer clicks to onClick, unless the button is disabled or non-interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine
