#pragma once
#include "engine/core/component.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies down the tree, interactable gates its selectables, and with
// blocksRaycasts off its elements take no pointer events (input read directly, such as swipes, is not affected).
// ignoreParentGroups stops the walk up at this group.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the alphas of the groups over an object, itself included.
  static float EffectiveAlpha(const GameObject& obj);
  static bool AllowsRaycasts(const GameObject& obj);
  static bool AllowsInteraction(const GameObject& obj);
};

}  // namespace engine
