#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_boost_collectable.h"
#include "games/maze_chase/wux_p_collectable.h"
#include "games/maze_chase/wux_p_oponent_collectable_sequence.h"

// The maze board: the pickups that score, the boost pickups, the refill of a cleared board in groups with the next
// level, the player's score, and the simulated opponent's score, which rises in bursts by its own table.
class WUX_P_CollectableManager : public engine::MonoBehaviour {
 public:
  static constexpr const char* kPickupSound = "Pickup";
  static constexpr const char* kPowerPickupSound = "PowerPickup";
  static constexpr const char* kRespawnSound = "RespawnBananas";

  int32_t score = 0;
  int32_t enemyScore = 0;
  int32_t enemyCollScore = 0;
  // The kills' floating text.
  engine::Prefab collectableText;
  std::vector<WUX_P_OponentCollectableSequence> collectableSequence;
  float enemyRoundOffcet = 0;
  float offcetPerCollect = 0;
  float pichPerCollect = 0;
  float timeToResetPich = 0;
  int32_t countPerOne = 3;
  std::vector<engine::Ref<WUX_P_Collectable>> collectables;
  std::vector<engine::Ref<WUX_P_Collectable>> collectablesBoost;
  std::vector<engine::Ref<WUX_P_BoostCollectable>> boosts;
  float coconutsOffcetTime = 0.5f;

  engine::Event<int32_t, int32_t> OnScoreChanged;
  engine::Event<int32_t> OnEnemyScoreChanged;
  engine::Event<> OnEnabledCollectableChanged;
  engine::Event<> OnZeroCollectables;
  engine::Event<> OnPowerCollected;

  int32_t enemyCollectThisRound = 0;
  int32_t collectableSequenceIndex = 0;
  engine::Coroutine enemyCollectRoutine;
  // The pending return of the pickup sound's pitch.
  StepTimer resetPichRoutine;

  int32_t CurrentLevel() const { return currentLevel_; }
  int32_t ActiveOnRoundStart() const { return activeOnRoundStart_; }
  int32_t CurrentScore() const { return score; }
  // Pickups that can be taken now.
  const std::vector<WUX_P_Collectable*>& RedyToUse() const { return redyToUse_; }
  bool Refilling() const { return refilling_; }

  void Init();
  void ResetActive();
  void Reuse(bool showParticle);
  void ShowText(int32_t points, engine::Vector3 position);
  void ShowRandomPower();
  void StartEnemyCollect();
  void AddScore(int32_t value);

  void Update() override;

 private:
  void OnCollected(WUX_P_Collectable* pickup);
  void OnPowerItem(WUX_P_Collectable* pickup);
  void OnReused(WUX_P_Collectable* pickup);
  void Taken(WUX_P_Collectable& pickup);
  void ContinueRefill();
  engine::Routine EnemyCollect();

  int32_t currentLevel_ = 1;
  int32_t activeOnRoundStart_ = 0;
  std::vector<WUX_P_Collectable*> redyToUse_;
  // The refill under way: the next pickup to bring back and the pause before it.
  bool refilling_ = false;
  bool refillParticles_ = false;
  size_t refillNext_ = 0;
  StepTimer refillPause_;
  StepTimer boostsBack_;
};
