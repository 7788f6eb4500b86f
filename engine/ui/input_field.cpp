/*
 * Stores the text and raises its events, the change before the end of the edit.
 */
#include "engine/ui/input_field.h"

namespace engine {

void InputField::SetText(std::string_view value) {
  if (value == text_) return;
  text_.assign(value.data(), value.size());
  onValueChanged.Invoke(text_);
}

void InputField::Submit(std::string_view typed) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetText(typed);
  // Raised even when the text stayed the same.
  onEndEdit.Invoke(text_);
}

}  // namespace engine
