#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/rect.h"

namespace engine {

// Labels drawn by code for one frame (developer overlays): each frame starts empty, and what code draws during the
// frame can be read until the next one begins. Rectangles are in GUI pixels (origin top left).
class ImmediateGui : public RuntimeSystem {
 public:
  struct Label {
    Rect rect;
    std::string text;
  };

  explicit ImmediateGui(Runtime&) {}
  static ImmediateGui& Current();

  void DrawLabel(Rect rect, std::string_view text);
  std::span<const Label> Labels() const { return {labels_.data(), used_}; }
  bool HasLabel(std::string_view text) const;

  void BeginFrame() override;

 private:
  std::vector<Label> labels_;
  size_t used_ = 0;
};

namespace GUI {
inline void Label(Rect rect, std::string_view text) { ImmediateGui::Current().DrawLabel(rect, text); }
}  // namespace GUI

}  // namespace engine
