#pragma once
#include <cstdint>
#include <vector>

#include "engine/curve/animation_curve.h"
#include "toolkit/mono_singleton.h"

// The ghost's timeline: one slot per second of play, each the points the ghost gains in that second, drawn before
// the match so that the slots add up to the target (or fall short of it, never over it). When the slots run out the
// ghost's end is reported.
class NinjaSimulateGhostV2 : public MonoSingleton<NinjaSimulateGhostV2> {
 public:
  // The points one second can bring; -1 counts as 0.
  std::vector<int32_t> scoreList;
  int32_t currentScore = 0;
  int32_t previsTargetScore = 0;
  std::vector<int32_t> listTest;
  int32_t targetScore = 0;
  // The next slot to play.
  int32_t time = 0;
  float timeElapse = 0;
  // The number of slots.
  int32_t maxTime = 0;
  std::vector<int32_t> tabScore;
  int32_t currentScoreAfterGenerate = 0;
  float maxTimeElasped = 1;
  int32_t endScore = 0;
  bool sended = false;
  // From the target score to the number of slots.
  engine::AnimationCurve acTimeOverScore;

  void GenerateSimulateScore();
  void CheckScoreToAdd(int32_t index);
  // A value of scoreList not above rest, drawn uniformly among those; -1 when there is none.
  int32_t GetScoreForRound(int32_t rest);
  // Raises the slots worth at most level by 2 (by 1 for a last point) until rest is placed; returns what is left.
  int32_t RefillScore(int32_t rest, int32_t level);

  void Update() override;

 private:
  std::vector<int32_t> fits_;
};
