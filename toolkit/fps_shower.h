#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Shows the frame rate, the screen's refresh rate and the vertical-sync count each frame.
class FPSShower : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> fps;
  void Update() override;
};
