/*
 * Runs one boss from spawn to defeat or meal. Spawn starts a countdown on the timer UI. Bones
 * lower the health through Damage, and zero health cancels the countdown and hides the boss later.
 * If the countdown ends first, EatPlayer, Bite, Kill and RunOn follow one another through tween
 * and wait callbacks, with isEatPlayer holding off normal pursuit and damage until RunOn.
 */
#include "games/dino_runner/dino_boss_controller.h"

#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/inline_text.h"
#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_steering.h"
#include "games/dino_runner/dino_timer_ui.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

namespace {
DINO_PlayerController* Runner() { return DINO_SceeneController::Instance()->PlayerController(); }
}  // namespace

void DINO_BossController::Init() {
  gameObject.SetActive(false);
  // The health system is used without a null check here and later, so it must be assigned, unlike
  // the optional movement, animator and effects.
  healthSystem->Init();
  healthSystem->OnHealthChanged.Add<&DINO_BossController::HealthChanged>(this);
  healthSystem->OnZeroHealth.Add<&DINO_BossController::Defeated>(this);
  if (auto* effects = bossEffectController.Get()) effects->Init();
  if (auto* movement = movementController.Get()) movement->EnableAutoRotation();
}

void DINO_BossController::Reuse() {
  if (auto* movement = movementController.Get()) movement->EnableAutoRotation();
  healthSystem->FullHeal();
}

void DINO_BossController::Spawn(float timeToEatPlayer) {
  gameObject.SetActive(true);
  // Placed on its target point at once, so the boss does not travel from wherever its last
  // appearance ended.
  if (auto* movement = movementController.Get()) movement->JumpToTarget();
  if (auto* anim = dinoAnimator.Get()) anim->DoSpawn();
  AudioManager::Instance()->Play(kBossSpawn);
  if (auto* effects = bossEffectController.Get()) effects->SetPlayDustEffect(true);
  DINO_MenuUI* menu = DINO_SceeneController::Instance()->MenuUI();
  if (DINO_TimerUI* timer = menu ? menu->TimerUI() : nullptr)
    waitAndEatRoutine = timer->DoFill(timeToEatPlayer, [this] { EatPlayer(); });
}

void DINO_BossController::DoUpdate() {
  // A dead boss stays where it fell, and an eating one is moved by its tween, which the pursuit
  // would otherwise fight.
  if (healthSystem->CurrentHealth() == 0 || isEatPlayer) return;
  if (auto* movement = movementController.Get()) movement->DoUpdate();
}

void DINO_BossController::Damage() {
  if (isEatPlayer) return;
  if (auto* effects = bossEffectController.Get()) effects->SetPlayDamageEffect(true);
  healthSystem->SetCurrentHealth(healthSystem->CurrentHealth() - 1);
  if (auto* anim = dinoAnimator.Get()) {
    anim->SetHealth(healthSystem->CurrentHealth());
    anim->Damage();
  }
}

void DINO_BossController::HealthChanged(DINO_HealthSystem* health, int requested) {
  // Relies on the event coming while CurrentHealth still holds the old value: going from 3 to a
  // requested 2 sounds the hit, a full heal stays silent.
  if (requested < health->CurrentHealth()) AudioManager::Instance()->Play(kBossHit);
}

void DINO_BossController::Defeated(DINO_HealthSystem*) {
  // Without this the countdown would still run out and a defeated boss would eat the runner.
  waitAndEatRoutine.Kill();
  AudioManager::Instance()->Play(kBossDie);
  if (auto* anim = dinoAnimator.Get()) anim->SetHealth(0);
  OnBossDie.Invoke(this);
  hideRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, waitToDisableAfterDeath, [this] { gameObject.SetActive(false); });
}

void DINO_BossController::EatPlayer() {
  char seconds[32];
  // to_chars writes no terminating zero, so the text's length comes from the end pointer it
  // returns.
  const auto end = std::to_chars(seconds, seconds + sizeof seconds, engine::Rt().time.TimeSinceLevelLoad()).ptr;
  engine::Debug::LogError(engine::InlineText<64>("Start eat Player ")
                          << std::string_view(seconds, static_cast<size_t>(end - seconds)));
  DINO_SceeneController::Instance()->StartEatPlayer(*this);
  // From here DoUpdate and Damage return early, so a bone landing during the meal costs the boss
  // nothing.
  isEatPlayer = true;
  healthSystem->SetInvincible(-1, true);
  if (auto* effects = bossEffectController.Get()) effects->EnableInvincibleEffect();
  if (auto* movement = movementController.Get()) movement->DisableAutoRotation();
  DINO_PlayerController* runner = Runner();
  if (!runner) return;
  // Under the runner's own parent point the remaining gap is the local position, and closing it to
  // zero keeps up with a runner who is still moving.
  transform.SetParent(runner->BossParent(), true);
  if (auto* anim = dinoAnimator.Get()) anim->ChaceToEat();
  const float distance = transform.LocalPosition().magnitude();
  // Makes the run take the same speed from any distance: 10 units at speed 5 last 2 seconds. A
  // speed of zero or less gives a duration of 0 instead of a division by zero.
  const float duration = moveToPlayerSpeed > 0 ? distance / moveToPlayerSpeed : 0.0f;
  engine::Tweens::LocalMove(transform, engine::Vector3::zero(), duration)
      .OnUpdate([this] { FaceRunner(); })
      .OnComplete([this] { Bite(); });
}

void DINO_BossController::FaceRunner() {
  DINO_PlayerController* runner = Runner();
  engine::Quaternion facing;
  // When no direction can be formed, the boss keeps its present rotation.
  if (runner && dino_steering::TryLookRotation(runner->transform.Position() - transform.Position(), facing))
    transform.SetLocalRotation(facing);
}

void DINO_BossController::Bite() {
  DINO_PlayerController* runner = Runner();
  engine::Quaternion facing;
  if (runner && dino_steering::TryLookRotation(runner->transform.Forward(), facing)) transform.SetLocalRotation(facing);
  if (auto* anim = dinoAnimator.Get()) anim->EatPlayer();
  AudioManager::Instance()->Play(kBossEatPlayer);
  // Waits in unscaled time, so a slowed or stopped game clock does not hold up the kill.
  CoroutineTemplate::WaitAndDoCoroutineUnscaled(*this, waitBeforePlayerKilled, [this] { Kill(); });
}

void DINO_BossController::Kill() {
  DINO_SceeneController::Instance()->EatPlayer();
  CoroutineTemplate::WaitAndDoCoroutine(*this, waitBeforeContinueRunning, [this] { RunOn(); });
  // Leaves the runner's hierarchy so that the boss no longer moves with it, then straightens up
  // over a tenth of a second.
  transform.SetParent(nullptr, true);
  engine::Tweens::LocalRotate(transform, engine::Quaternion::identity(), 0.1f);
}

void DINO_BossController::RunOn() {
  if (auto* movement = movementController.Get()) movement->EnableAutoRotation();
  // Lets DoUpdate steer and Damage count again.
  isEatPlayer = false;
}
