#pragma once
#include "engine/core/component.h"

namespace Vinebrook {

// Speeds the whole game up with the distance run: time scale 1 + timeIncrementor x distance, up to maxTimeScale.
class ApeDifficultyController : public engine::MonoBehaviour {
 public:
  float currentTimeScale = 1;
  float timeIncrementor = 0;
  // Without a ceiling a long run would grow the physics work per frame without bound (the engine caps the steps
  // per frame, so the run would then slow down) and step past thin triggers.
  float maxTimeScale = 2;

  void Start() override;
  // The time scale for a distance.
  float TimeScaleFor(int distance) const;

 private:
  void OnDistance();
};

}  // namespace Vinebrook
