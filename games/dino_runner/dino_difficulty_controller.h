#pragma once
#include <vector>

#include "engine/core/component.h"

// One difficulty step: from `time` seconds of the run clock on, the global time scale is TimeScale.
struct DificultyState {
  float time = 0;
  float TimeScale = 1;
};

// Raises the global time scale (and the physics step with it) at fixed times of the run clock; puts both back
// when the scene ends.
class DINO_DifficultyController : public engine::MonoBehaviour {
 public:
  // At least one, ordered by time.
  std::vector<DificultyState> dificultyStates{{0, 1}};
  // The physics step at time scale 1.
  float fixedDeltaTime = 0.02f;
  int currentIndex = 0;
  float defaultFixetDeltaTime = 0.02f;

  void Init();
  // At most one state per frame; the last one is applied again every frame once reached.
  void DoUpdate();

  void OnDestroy() override;
};
