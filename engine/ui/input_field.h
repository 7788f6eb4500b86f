#pragma once
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A text entry box. There is no keyboard: tests and autoplays type through Submit, as a person would finish an edit.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };
  ContentType contentType = ContentType::Standard;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Raises onValueChanged when the text changes.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value) { text_.assign(value.data(), value.size()); }
  // Replaces the text as typed and ends the edit; ignored while not interactable.
  void Submit(std::string_view typed);

 private:
  std::string text_;
};

}  // namespace engine
