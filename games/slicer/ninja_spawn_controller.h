#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "games/slicer/fruit_type.h"
#include "games/slicer/ninja_pop_angle.h"
#include "games/slicer/ninja_spawn_state.h"
#include "games/slicer/spawn_round.h"
#include "toolkit/mono_singleton.h"

// Feeds the match with waves: draws each wave's contents, runs the wave machine while the match is in play, throws
// the waves singly or in groups, throws the tutorial foods and the fire item's salvos, and settles what a slice does.
class NinjaSpawnController : public MonoSingleton<NinjaSpawnController> {
 public:
  // One group of a wave: `count` templates from `first`, thrown together.
  struct Group {
    int first = 0;
    int count = 0;
  };
  // With the default bounds a wave holds at most 3 foods, 2 bombs and a buff item.
  static constexpr int kMaxWave = 6;
  using GroupList = std::vector<Group>;

  engine::Prefab kelpGold, kelpGoldFreeze, kelpGoldFire;
  engine::Prefab kelpGoldSliced, kelpGoldFreezeSliced, kelpGoldFireSliced;
  engine::Prefab bomb;
  engine::Prefab octopus, octopusSliced, shrimp, shrimpSliced, tuna, tunaSliced, salmon, salmonSliced, crab, crabSliced;
  std::vector<engine::Ref<NinjaPopAngle>> spawns;
  std::vector<engine::Ref<NinjaPopAngle>> spawnsUp;
  engine::Ref<engine::Transform> spawnParent;
  std::vector<engine::Prefab> BasicFoodPrefabs;
  engine::Prefab BuffFirePrefab, BuffFreezePrefab, NerfPrefab;
  std::vector<SpawnRound> lSpawnRounds;
  int32_t indexTesting = 0;
  int32_t indexTuto = 0;
  float timeElasped = 0;
  float timeToSpawnInTuto = 3;
  int32_t indexSpawn = 0;
  float timeInRound = 3;
  float nbOfRound = 10;
  int32_t minObject = 2;
  int32_t maxObject = 6;
  float BaseSpawnForce = 3;
  float MaxSpawnForce = 3;
  float SlicingExplosionForce = 200;
  std::vector<int32_t> lSpawnObjectsRounds;
  NinjaSpawnState spawnState = NinjaSpawnState::NOTHING;
  // Every object thrown since the current wave began.
  std::vector<engine::Ref<engine::GameObject>> currentSpawn;
  bool spawnningInProgress = false;
  bool isCurrentSpawnFinish = false;
  bool isTouchingBomb = false;
  int32_t indexID = 0;
  int32_t maxFreezeBonus = 2, maxFireBonus = 3, maxBomb = 3;
  int32_t currentFreezeBonus = 0, currentFireBonus = 0, currentBomb = 0;
  int32_t nextPower = 0;
  engine::AnimationCurve acSpeedByRound;
  engine::AnimationCurve acBonusChanceByRound;
  std::vector<engine::Prefab> currentSpawnBis;
  std::vector<engine::Prefab> nextSpawnBis;
  std::vector<int32_t> averageList;
  int32_t average = 0;
  float timeElaspe = 0;
  float basePercent = 90;
  float basePercentOver10Round = 80;
  float addPercentBomb = 0;
  float basePercentToAdd = 5;

  NinjaSpawnController();

  void GenerateSpawn(bool next);
  void LaunchSpawnFruit();
  bool CheckIfCurrentSpawnIsEmpty() const;
  int32_t GetRoundStep() const { return indexSpawn / 2 + 1; }
  // "{step}/{nbOfRound} rounds".
  const std::string& GetRoundText();
  void SpawnTutoFruit();

  void SpawnFruitBis();
  // Cuts a wave into groups, in order, into `groups`.
  void CreateRoundSpawnning(const std::vector<engine::Prefab>& wave, GroupList& groups) const;
  // Creates and throws one object; null when nothing was thrown.
  engine::GameObject* SpawnAndThrow(const engine::Prefab& prefab, engine::Transform& point, bool isPlayer);
  engine::Transform* GetrandomSpawnPoint() const;
  // The salvo's foods travel with the routine in recycled memory: fire rounds start while the match plays.
  engine::Routine SpawnFireRound(engine::RecycledVector<engine::Prefab> foods);

  // What one slice does.
  void SpawnSliced(FruitType type, engine::GameObject& food, int32_t value);

  void Start() override;
  void Update() override;

 private:
  engine::Routine CheckCurrentSpawn();
  engine::Routine SpawnEntireRoundBis(float delay);
  const engine::Prefab& SlicedTemplate(FruitType type) const;
  static engine::Transform* PointAt(const std::vector<engine::Ref<NinjaPopAngle>>& points, int index);

  GroupList groups_;
  std::string text_;
};
