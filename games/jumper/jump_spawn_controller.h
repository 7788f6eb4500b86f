#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "toolkit/mono_singleton.h"

// The endless level, built upward a step of about fifteen objects at a time. Each step ends with a marker; when
// the player's sensor reaches it the next step goes on top. Most steps alternate plain and breaking platforms
// with an enemy every other step; some are random platforms or one of four fixed patterns; gaps widen to 4 and
// platforms move more often with every step, and a pickup may precede every fifth step.
class JumpSpawnController : public MonoSingleton<JumpSpawnController> {
 public:
  engine::Prefab Platform, BrokenForm, PlatformFade, MovingPlatform;
  engine::Prefab BonusPlatform, BonusSpaceShip, BonusFeet;
  engine::Prefab EnemieSpike, EnemieShip, EnemieHole;
  engine::Prefab EnemyDeadParticle;
  std::vector<engine::Prefab> listEnemies, listPlatform, listPlatformWithoutBroken, listBonus;
  engine::Prefab firstBonus;
  int32_t howManyEnemie = 1;
  int32_t potentialyEnenieStage = 2;
  engine::Ref<engine::Transform> HolderObjects;
  engine::Prefab goSpawning;
  float currentDist = 1;
  float minX = 0;
  float maxX = 0;
  // Every generated object that still lives.
  std::vector<engine::Ref<engine::GameObject>> lObjects;
  float maxObjectPerStep = 15;
  float heightY = 0;
  float ratioMoving = 0.05f;
  float ratioUpgrade = 0.025f;
  engine::AnimationCurve speedPlatformCurve;
  int32_t currentSpawn = 0;
  int32_t moduloBonus = 5;
  int32_t moduloEnemy = 2;
  bool firstEnemy = false;

  void Start() override;

  void GenerateSpawnAlternateBrokenPlatform(int32_t modulo);
  void GenerateSpawnRandomPlatform();
  void GenerateWithParallal();
  void GenerateMustJump();
  void GenerateMustJumpBonus();
  void GenerateMultipleBonusPath();
  void GenerateSpaceShip();
  void AddBonusToSpawn();
  engine::GameObject& CreateGo(const engine::Prefab& typeObject, float xPos, float gap);
  std::pair<engine::GameObject*, engine::GameObject*> CreateGoParallal(const engine::Prefab& typeObject, float gap);
  void CheckToMakeMovingPlatform(engine::GameObject& go);
  void CheckIfEnemieIsSpike(engine::GameObject& enemieGo, const std::vector<engine::Ref<engine::GameObject>>& spawnList);
  void SpawnParticle(const engine::Prefab& goPs, engine::GameObject& go);
  bool CheckToAddEnemy() const;
  bool CheckSpawnAddBonus() const;
  void CheckToAddDifficulty();

  // What a marker does the first time the sensor reaches it: maybe a pickup, then the next step.
  void GenerateNextStep();

 private:
  float RandomX();
  // A slot: a copy at a random x, `currentDist` above the top.
  engine::GameObject& Slot(const engine::Prefab& typeObject);
  // The pattern's plain platforms up to the step's size, straight into lObjects.
  void FillToSize(int32_t from);
  void EndStep();
  void ReplaceBrokenPairs();
  void Keep(engine::GameObject& go);
  // The step being built.
  std::vector<engine::Ref<engine::GameObject>> step_;
};
