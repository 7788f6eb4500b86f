#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "toolkit/react_property.h"

// The run's distance points, its boost points and the opponent's points, which follow the player's own ticks.
class Plov_ScoreSystem : public engine::MonoBehaviour {
 public:
  int scorePerTick = 1;
  float tickPerSecond = 1;
  int speedUpScorePerTick = 1;
  float speedUpTickPerSecond = 1;
  ReactProperty<int> MovewmentScore;
  ReactProperty<int> EnemyScore;
  ReactProperty<int> CollectableScore;
  engine::Coroutine speedUpScoreRoutine;
  bool IsCanGetScore = false;
  engine::Event<> OnScoreChange;

  // The player's score: movement plus boost points.
  int32_t Score() const;

  void StartMakeScore();
  void Init();
  void StartMakeSpeedUpScore();
  void StopSpeedUpScore();
  void EnemyScoreAdd(int points);

 private:
  void OnPlayerDie();
  engine::Routine Ticks(int points, float ticksPerSecond, ReactProperty<int>* counter);
  engine::Routine OpponentBonus();
};
