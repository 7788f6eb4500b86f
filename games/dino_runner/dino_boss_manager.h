#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "games/dino_runner/dino_boss_controller.h"
#include "toolkit/coroutine_item.h"

// Sends bosses after the runner at random intervals, pays the bonus for a defeated one.
class DINO_BossManager : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<DINO_BossController>> bosses;
  // Seconds before the first boss, and the random part of every later gap.
  engine::Vector2 minMaxWaitForBoss{10, 20};
  float timeToEatPlayer = 15;
  int onBossDiePoints = 100;
  CoroutineItem nextSpwanRoutine;
  engine::Event<> OnBossSpawn;
  engine::Event<> OnBossDie;

  DINO_BossController* CurrentBoss() const { return currentBoss.Get(); }
  bool IsBossSpawned() const { return CurrentBoss() != nullptr; }
  engine::Transform* CurentBossFaceParrent() const { return CurrentBoss() ? CurrentBoss()->FacePoint() : nullptr; }

  void Init();
  void OnStartGame();
  void DoUpdate();
  void DamageBoss();
  void OnPlayerDie() { nextSpwanRoutine.Stop(); }

 private:
  void SpawnBoss();
  void ScheduleSpawn(float delay);
  void BossDefeated(DINO_BossController* boss);
  engine::Ref<DINO_BossController> currentBoss;
};
