#pragma once
#include <cstdint>
#include <vector>

#include "engine/curve/animation_curve.h"
#include "toolkit/mono_singleton.h"

// The simulated opponent of a challenge: the host's target cut into one-second slots (some worth a target goal),
// shuffled and topped up, two of them misses; one slot plays per second from the start of play.
class SoccerSimulateGhost : public MonoSingleton<SoccerSimulateGhost> {
 public:
  // The values a slot may take (a -1 counts as 0).
  std::vector<int32_t> scoreList;
  // From the target score to the number of slots minus two.
  engine::AnimationCurve aScoreByTime;
  int32_t targetScore = 0;
  int32_t time = 0;
  float timeElapse = 0;
  int32_t maxTime = 0;
  // The plan: one value per slot; -1 marks a miss.
  std::vector<int32_t> tabScore;
  int32_t currentScoreAfterGenerate = 0;
  float maxTimeElasped = 1;
  int32_t endScore = 0;
  int32_t currentScore = 0;
  int32_t previsTargetScore = 0;
  bool sended = false;

  // Longest plan, in slots: an hour of play, whatever the target.
  static constexpr int32_t kMaxSlots = 3600;

  void GenerateSimulateScore();
  // The fallback plan: 0, -1, 0, -1 after whatever is planned.
  void SecureGhostSimulate();
  // A uniform draw among the entries of scoreList at most `currentEndScore` (0 when none is); an empty list
  // throws.
  int32_t GetScoreForRound(int32_t currentEndScore);
  // One top-up pass: each positive slot grows by 2 (by 1 for a last point) until the rest is spent; the rest
  // left.
  int32_t RefillScore(int32_t restToAdd);
  void CheckScoreToAdd(int32_t index);

  void Update() override;

 private:
  bool CanDrawUpTo(int32_t rest) const;
};
