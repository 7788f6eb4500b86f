#pragma once
#include "engine/input/touch.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// Reads the phase of a lone touch; play input comes from the swipe detector.
class ApeInputController : public MonoSingleton<ApeInputController> {
 public:
  void Update() override;
  engine::TouchPhase LastPhase() const { return lastPhase; }

 private:
  engine::TouchPhase lastPhase = engine::TouchPhase::Canceled;
};

}  // namespace Vinebrook
