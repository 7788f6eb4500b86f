#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class GenericGameController;

#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

// The simulated opponent of a challenge. Its whole run is planned when the tutorial opens: the target is cut into
// one-second slots of sizes drawn from scoreList, shuffled, topped up and paired so the score moves every two
// seconds. In play one slot is added per second; after the last the ghost lands on the target and "ghostEnd" goes.
class JumpSimulateGhost : public MonoSingleton<JumpSimulateGhost> {
 public:
  // Targets above this are planned as this: about two hours of one-second slots, far past any climb.
  static constexpr int32_t kMaxPlannedScore = 100000;

  // The sizes a slot may take; -1 counts as 0. Needs an entry of 1 or less for every rest to be drawn.
  std::vector<int32_t> scoreList;
  int32_t targetScore = 0;
  // The next slot to play.
  int32_t time = 0;
  float timeElapse = 0;
  // Slots planned (0 until planned).
  int32_t maxTime = 0;
  std::vector<int32_t> tabScore;
  int32_t currentScoreAfterGenerate = 0;
  float maxTimeElasped = 1;
  // The rest still to distribute.
  int32_t endScore = 0;
  bool sended = false;
  int32_t currentScore = 0;
  int32_t previsTargetScore = 0;
  std::vector<int32_t> listTest;

  // Plans the run from the challenge's target. An empty scoreList throws.
  void GenerateSimulateScore();
  // The fallback plan: 0, then the whole target.
  void SecureGhostSimulate();
  // A uniform draw among the entries that fit the rest (-1 as 0), or none when no entry fits.
  std::optional<int32_t> GetScoreForRound(int32_t currentEndScore);
  // One top-up pass over the positive slots; returns the rest left.
  int32_t RefillScore(int32_t restToAdd);
  // Moves each even slot's score into the odd slot after it.
  void ReAssignPreviousScoreToNext();
  void CheckScoreToAdd(int32_t index);

  void Update() override;

 private:
  CachedInstance<GenericGameController> game_;
};
