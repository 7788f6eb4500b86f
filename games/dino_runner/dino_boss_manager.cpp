/*
 * Keeps a chain of timed spawns going: each spawn picks a boss, announces it and schedules the
 * next. Bone damage is passed to the current boss, whose defeat brings points and a general event.
 */
#include "games/dino_runner/dino_boss_manager.h"

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/extensions.h"

void DINO_BossManager::Init() {
  for (auto& b : bosses)
    if (DINO_BossController* boss = b.Get()) {
      boss->Init();
      boss->OnBossDie.Add<&DINO_BossManager::BossDefeated>(this);
    }
}

void DINO_BossManager::ScheduleSpawn(float delay) {
  nextSpwanRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, delay, [this] { SpawnBoss(); });
}

void DINO_BossManager::OnStartGame() {
  ScheduleSpawn(engine::Rt().random.Range(minMaxWaitForBoss.x, minMaxWaitForBoss.y));
}

void DINO_BossManager::SpawnBoss() {
  currentBoss = Core::Extensions::GetRandom(bosses);
  if (DINO_BossController* boss = currentBoss.Get()) {
    boss->Reuse();
    boss->Spawn(timeToEatPlayer);
  }
  // Comes after the choice and Spawn, because the health panel reads CurrentBoss in its handler.
  OnBossSpawn.Invoke();
  // Adding the eating time lets the countdown run out first: with 10 to 20 and 15, the gap is 25
  // to 35 seconds.
  ScheduleSpawn(engine::Rt().random.Range(minMaxWaitForBoss.x, minMaxWaitForBoss.y) + timeToEatPlayer);
}

void DINO_BossManager::DoUpdate() {
  for (auto& b : bosses)
    if (DINO_BossController* boss = b.Get()) boss->DoUpdate();
}

void DINO_BossManager::DamageBoss() {
  if (DINO_BossController* boss = CurrentBoss()) boss->Damage();
}

void DINO_BossManager::BossDefeated(DINO_BossController* boss) {
  // Must precede OnBossDie, whose bone listeners look for a face and shrink when there is none.
  if (CurrentBoss() == boss) currentBoss = nullptr;
  DINO_SceeneController::Instance()->AddScrore(onBossDiePoints, boss ? boss->FacePoint() : nullptr);
  OnBossDie.Invoke();
}
