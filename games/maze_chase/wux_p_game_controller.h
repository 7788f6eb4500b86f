#pragma once
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "games/maze_chase/step_timer.h"
#include "toolkit/mono_singleton.h"
#include "toolkit/swipe_direction.h"

class WUX_P_Grid;
class WUX_P_PlayerController;
class WUX_P_CollectableManager;
class WUX_P_EnemiesManager;
class WUX_P_TutoralController;
class WUX_P_MenuUI;
class WUX_P_PowerController;

// The maze game's hub: wires the play components when the scene starts, drives them each frame and physics step,
// and owns the rules across them: the start on the first swipe, lives and the hit sequence, the restart after a lost
// life, the rage with its doubling kill bonus, the refill of a cleared board, levels and the end of the match.
class WUX_P_GameController : public MonoSingleton<WUX_P_GameController> {
 public:
  static constexpr const char* kPlayerDieSound = "PlayerDie";
  static constexpr const char* kRageSound = "Rage";
  static constexpr const char* kEndGameSound = "EndGame";
  // The rage a death zone starts, in seconds.
  static constexpr float kDeathRageSeconds = 5;
  // Seconds between the end of the last life and the end text.
  static constexpr float kEndTextDelay = 1;

  engine::Ref<WUX_P_Grid> grid;
  engine::Ref<WUX_P_PlayerController> playerController;
  engine::Ref<WUX_P_CollectableManager> collectableManager;
  engine::Ref<WUX_P_EnemiesManager> enemiesManager;
  engine::Ref<WUX_P_TutoralController> tutoralController;
  engine::Ref<WUX_P_MenuUI> menuUI;
  engine::Ref<WUX_P_PowerController> powerController;
  int32_t scorePerEnemyKill = 0;
  int32_t playerHP = 3;
  float onPlayerDamageOffcet = 0;
  // The pending end of the current rage.
  StepTimer disableRageRoutine;
  // Running while a hit is played out.
  StepTimer playerDamageOffcet;
  bool waitForRestart = false;
  int32_t OponentKilled = 0;

  WUX_P_Grid* Grid() const { return grid.Get(); }
  WUX_P_PlayerController* PlayerController() const { return playerController.Get(); }
  WUX_P_CollectableManager* CollectableManager() const { return collectableManager.Get(); }
  WUX_P_MenuUI* MenuUI() const { return menuUI.Get(); }
  WUX_P_PowerController* PowerController() const { return powerController.Get(); }
  WUX_P_EnemiesManager* EnemiesManager() const { return enemiesManager.Get(); }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Instance_OnSwipe(SwipeData swipe);
  void TutoralController_OnTutorComplete();
  void OnPlayerDamage();
  void EnalbleRage(float duration);
  void OnEnemyKil(engine::Vector3 position);
  void CollectableManager_OnScoreChanged(int32_t oldScore, int32_t newScore);
  void CollectableManager_OnEnemyScoreChanged(int32_t score);
  void CollectableManager_OnZeroCollectables();
  void UpdateNewLevel();
  void EndGame();
  void SetNames(const std::string& playerName, const std::string& enemyName);

  // The points of a kill after `killed` kills: base × 2^killed, worked in 64 bits and capped to the 32-bit range.
  static int32_t KillBonus(int32_t base, int32_t killed);

 private:
  void SetLives(int32_t hp);
  StepTimer refill_;
  StepTimer endText_;
  engine::Event<SwipeData>::Id swipeSubscription_ = 0;
  bool swipeSubscribed_ = false;
};
