/*
 * Keeps a track bone in step with the boss fight. Reuse decides whether the bone appears, and a
 * touch or a boss's defeat both end in Interact, which either flies it to the current boss's face
 * or shrinks it away. The isEnabled flag lets one appearance be used once.
 */
#include "games/dino_runner/dino_bone.h"

#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "toolkit/audio_manager.h"

namespace {
DINO_BossManager* Bosses() { return DINO_SceeneController::Instance()->BossManager(); }
}  // namespace

void DINO_Bone::Init() {
  if (DINO_Trigger* t = interacitonTrigger.Get()) t->OnInteraction.Add<&DINO_Bone::Touched>(this);
  if (DINO_BossManager* bosses = Bosses()) bosses->OnBossDie.Add<&DINO_Bone::BossDefeated>(this);
  defaultParrent = transform.Parent();
  defaultLocalPosition = transform.LocalPosition();
  defaultLocalRotation = transform.LocalRotation();
  gameObject.SetActive(false);
}

void DINO_Bone::Reuse() {
  DINO_BossManager* bosses = Bosses();
  // Stops a flight from the previous appearance before the position is reset, or the tween would
  // go on moving the bone.
  flight.Kill();
  // No boss, no bone: one left over from an earlier appearance goes too.
  if (!bosses || !bosses->IsBossSpawned()) {
    isEnabled = false;
    gameObject.SetActive(false);
    return;
  }
  transform.SetLocalScale(engine::Vector3::one());
  transform.SetLocalPosition(defaultLocalPosition);
  transform.SetLocalRotation(defaultLocalRotation);
  gameObject.SetActive(true);
  isEnabled = true;
}

void DINO_Bone::Interact() {
  if (!isEnabled) return;
  isEnabled = false;
  DINO_BossManager* bosses = Bosses();
  engine::Transform* face = bosses ? bosses->CurentBossFaceParrent() : nullptr;
  // After a defeat the manager has already cleared its current boss, so bones still lying on the
  // track shrink here.
  if (!face) {
    engine::Tweens::Scale(transform, 0.0f, scaleDuration);
    return;
  }
  // As a child of the face, the bone reaches local zero even while the boss moves.
  transform.SetParent(face, true);
  AudioManager::Instance()->Play(kThrowBone);
  flight = engine::Tweens::LocalMove(transform, engine::Vector3::zero(), moveDuration).SetEase(moveCurve).OnComplete([this] {
    Landed();
  });
}

void DINO_Bone::Landed() {
  transform.SetParent(defaultParrent.Get(), true);
  if (DINO_BossManager* bosses = Bosses()) bosses->DamageBoss();
  gameObject.SetActive(false);
}
