/*
 * Collects the frame's labels in reusable slots, so used_, not the vector's size, says how many
 * count.
 */
#include "engine/ui/immediate_gui.h"

namespace engine {

ImmediateGui& ImmediateGui::Current() { return Rt().System<ImmediateGui>(); }

void ImmediateGui::DrawLabel(Rect rect, std::string_view text) {
  if (used_ == labels_.size()) labels_.emplace_back();
  Label& l = labels_[used_++];
  l.rect = rect;
  l.text.assign(text.data(), text.size());
}

bool ImmediateGui::HasLabel(std::string_view text) const {
  for (size_t i = 0; i < used_; ++i)
    if (labels_[i].text == text) return true;
  return false;
}

// The labels stay stored, so their text buffers serve again.
void ImmediateGui::BeginFrame() { used_ = 0; }

}  // namespace engine
