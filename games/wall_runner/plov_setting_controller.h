#pragma once
#include "engine/core/component.h"

// Decides when the run passes into the next biome: once the movement score is above the next switch score, and
// not again until the transition chunk has been reached.
class Plov_SettingController : public engine::MonoBehaviour {
 public:
  int settingStepScore = 200;
  bool isWait = false;
  int _score = 0;
  float mult = 1.7f;
  int nextSettingChangeScore = 0;
  // The parallax's timing value: 0 until the first score change, then 1 / mult.
  float stepSecondSwitchState = 0;
  float normalSpeedChunk = 0;

  void Init();
  void CheckScore(int score);
  // Re-arms the switch for settingStepScore points after the score last seen.
  void AddSettingStep();
};
