#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"

// Raises the global time scale with the player's score, which speeds up the whole world.
class Plov_DifficultyController : public engine::MonoBehaviour {
 public:
  static constexpr double MULT = 0.001;
  static constexpr double SCORE_DELAY = 6;
  static constexpr float MAX_TIME = 2.6f;
  // Its playback speed follows the time scale.
  engine::Ref<engine::ParticleSystem> wind;
  int tickperSecond = 2;
  engine::Coroutine timeScaleRoutine;
  // Raising has stopped for good.
  bool IsSpeedUp = false;

  void Init();
  void StopTimerUp();
  void OnDestroy() override;

  // The time scale a score gives.
  static float TimeScaleFor(int score);

 private:
  engine::Routine RaiseTimeScale();
};
