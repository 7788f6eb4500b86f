#pragma once
#include "engine/core/component.h"

namespace Quillo::UI {

// The on-screen input hint: shows itself when played and hides when stopped.
class TutorialItem : public engine::MonoBehaviour {
 public:
  void Play() { gameObject.SetActive(true); }
  void Stop() { gameObject.SetActive(false); }
  bool IsShown() const { return gameObject.ActiveSelf(); }
};

}  // namespace Quillo::UI
