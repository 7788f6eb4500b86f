#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"
#include "engine/math/color.h"

// The match clock: whole clock seconds while IN_GAME, the 30- and 60-second phase switches, the end at 90, and the
// time spent away applied on resume.
class HoopTimerController : public MonoSingleton<HoopTimerController> {
 public:
  int32_t currentTime = 0;
  int32_t maxTime = 90;
  float timeFloat = 0;
  float timeToMoving = 30;
  float timeToDiagonal = 60;
  float timeToRed = 80;
  engine::Color redTime;
  engine::Color whiteTime;

  void NewTime(int32_t timeElapseInPause);
  void UpdateTimer();
  void CheckColorRed();
  void CheckMoveHooper();
  void CheckEnd();

  void Start() override;
  void Update() override;
};
