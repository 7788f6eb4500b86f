#pragma once
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

// A text label: the string as set, colour (Graphic's), size and alignment. Rich-text tags are kept in the string.
class Text : public Graphic {
 public:
  enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                         LowerCenter, LowerRight };

  float fontSize = 36;
  Alignment alignment = Alignment::MiddleCenter;
  bool richText = true;
  std::string font = "Default";

  const std::string& text() const { return text_; }
  // Keeps the buffer, so setting texts of similar length each frame does not allocate.
  void SetText(std::string_view value) { text_.assign(value.data(), value.size()); }
  // For formatting in place: engine::FormatInto(label.MutableText(), "{0}", score).
  std::string& MutableText() { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
