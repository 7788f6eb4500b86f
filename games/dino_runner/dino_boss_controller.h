/*
 * Declares the boss's parts, tuning values and the two ways its appearance can end. The manager
 * calls Init once, then Reuse and Spawn for each appearance and DoUpdate to move it. The private
 * methods are callbacks of the health events, tweens and waits.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "games/dino_runner/dino_animator_controller.h"
#include "games/dino_runner/dino_boss_effect_controller.h"
#include "games/dino_runner/dino_boss_movement_controller.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/i_reusable.h"
#include "toolkit/coroutine_item.h"

// A boss: it comes up behind the runner with a countdown; bones hurt it, and when the countdown ends first it runs
// up to the runner and eats it.
class DINO_BossController : public engine::MonoBehaviour, public IReusable {
 public:
  static constexpr const char* kBossHit = "bossHit";
  static constexpr const char* kBossEatPlayer = "bossEatPlayer";
  static constexpr const char* kBossDie = "bossDie";
  static constexpr const char* kBossSpawn = "bossSpawn";

  engine::Ref<DINO_BossMovementController> movementController;
  engine::Ref<DINO_AnimatorController> dinoAnimator;
  engine::Ref<DINO_HealthSystem> healthSystem;
  engine::Ref<DINO_BossEffectController> bossEffectController;
  engine::Ref<engine::Transform> facePoint;
  // Units per second of the final run, measured in the space of the runner's boss parent point.
  float moveToPlayerSpeed = 5;
  // Real seconds between the bite and the runner's death.
  float waitBeforePlayerKilled = 1;
  // Counted in game time from the runner's death until pursuit resumes.
  float waitBeforeContinueRunning = 1;
  float waitToDisableAfterDeath = 3;
  // Raised on zero health, before the wait that hides the boss, so listeners still find it active.
  engine::Event<DINO_BossController*> OnBossDie;

  DINO_BossMovementController* MovementController() const { return movementController.Get(); }
  DINO_HealthSystem* HealthSystem() const { return healthSystem.Get(); }
  engine::Transform* FacePoint() const { return facePoint.Get(); }
  bool IsEatingPlayer() const { return isEatPlayer; }

  void Init() override;
  void Reuse() override;
  void Spawn(float timeToEatPlayer);
  void DoUpdate();
  void Damage();
  void EatPlayer();

 private:
  void HealthChanged(DINO_HealthSystem* health, int requested);
  void Defeated(DINO_HealthSystem* health);
  void FaceRunner();
  void Bite();
  void Kill();
  void RunOn();
  // Handle of the timer's countdown, kept so that a defeat can cancel it.
  engine::Tween waitAndEatRoutine;
  CoroutineItem hideRoutine;
  // True from the end of the countdown until RunOn.
  bool isEatPlayer = false;
};
