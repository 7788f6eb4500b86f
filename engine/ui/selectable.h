#pragma once
#include "engine/core/component.h"

namespace engine {

// A UI control that can be switched off: not interactable by its own flag or by a canvas group over it.
class Selectable : public Behaviour {
 public:
  bool interactable = true;
  bool IsInteractable() const;
};

}  // namespace engine
