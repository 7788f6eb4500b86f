/*
 * The attack trigger reports the ape, and its state at that moment decides who dies. Awake records
 * the model's pose, and Restore uses it to stand a dead enemy up again, both on enable and when
 * called from outside.
 */
#include "games/ape_runner/ape_enemy_controller.h"

#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_enemy_animation_controller.h"
#include "games/ape_runner/ape_enemy_attack_trigger.h"
#include "games/ape_runner/ape_player_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/camera_shaker.h"

namespace Vinebrook {

void ApeEnemyController::Awake() {
  if (!ragdollBody) ragdollBody = GetComponentInChildren<RagdollBody>(true);
  if (!enemyAttackTrigger) enemyAttackTrigger = GetComponentInChildren<ApeEnemyAttackTrigger>(true);
  // The pose is that of the animated model, not of this object, so it is independent of where the
  // enemy stands.
  if (ApeEnemyAnimationController* anim = animationController.Get()) {
    initiallocalPosition = anim->transform.LocalPosition();
    initialLocalRotation = anim->transform.LocalRotation();
  }
}

void ApeEnemyController::Start() {
  if (ApeEnemyAttackTrigger* trigger = enemyAttackTrigger.Get())
    trigger->OnPlayerEntered.Add<&ApeEnemyController::OnPlayerEntered>(this);
}

void ApeEnemyController::OnPlayerEntered(ApePlayerController* ape) {
  // Either state is enough to win: an invincible ape need not be sliding.
  if (ape->Invincible() || ape->IsSliding()) {
    if (deathPreset) CS::Shake(deathPreset);
    if (ApeEnemyBehaviour* enemy = enemyBehaviour.Get()) enemy->Die();
  } else {
    if (ApeEnemyAnimationController* anim = animationController.Get()) anim->Attack();
    ape->Die();
  }
  // The punch sounds whichever side loses.
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(WallPunch);
}

void ApeEnemyController::Restore() {
  ApeEnemyBehaviour* enemy = enemyBehaviour.Get();
  // OnEnable also comes through here, so a living enemy is left untouched, with no needless
  // trigger or pose reset.
  if (!enemy || !enemy->IsDead()) return;
  if (RagdollBody* ragdoll = ragdollBody.Get()) ragdoll->TurnOffRagdoll();
  enemy->Restore();
  if (ApeEnemyAnimationController* anim = animationController.Get()) {
    anim->Idle();
    anim->transform.SetLocalPosition(initiallocalPosition);
    anim->transform.SetLocalRotation(initialLocalRotation);
  }
}

}  // namespace Vinebrook
