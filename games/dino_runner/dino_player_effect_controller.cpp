/*
 * Plays the runner's particles and sounds, pops up texts such as "+1", and shows invincibility
 * with an effect object and a scale tween. EnableInvincibleEffect starts that look and schedules
 * DisableInvincibleEffect to end it. Both work on one shared scaleTween, and there is a single
 * hideRoutine, so a newer effect replaces an older one instead of running beside it.
 */
#include "games/dino_runner/dino_player_effect_controller.h"

#include "engine/format/format.h"
#include "engine/tween/tweens.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/pool_manager.h"
#include "toolkit/pop_up_text_ui.h"

namespace {
void Play(engine::ParticleSystem* system, bool play) {
  if (!system) return;
  if (play)
    system->Play();
  else
    system->Stop();
}
void SetVisible(engine::Transform* t, bool visible) {
  if (t) t->gameObject.SetActive(visible);
}
}  // namespace

void DINO_PlayerEffectController::Init() { SetVisible(invEffectObj.Get(), false); }

void DINO_PlayerEffectController::PlayPlayerDie() { AudioManager::Instance()->Play(kPlayerDie); }
void DINO_PlayerEffectController::PLayPlayerDamage() { AudioManager::Instance()->Play(kPlayerDamage); }
void DINO_PlayerEffectController::PLayInvDamage() { AudioManager::Instance()->Play(kInvObstacleDestruction); }

// An unset template or a pool that yields nothing simply means no text. An amount of 50 shows as
// "+50".
void DINO_PlayerEffectController::ShowText(const engine::Prefab& text, engine::Vector3 at, int amount) {
  if (!text) return;
  PopUpTextUI* popup = PoolManager::Instance()->ReuseObject<PopUpTextUI>(text, at, engine::Quaternion::identity());
  if (!popup) return;
  engine::FormatInto(textBuffer, "+{0}", amount);
  popup->ShowText(textBuffer);
}

void DINO_PlayerEffectController::SetPlayHealEffect() {
  Play(onHealEffect.Get(), true);
  // "+1" whatever the amount healed.
  if (engine::Transform* at = spawmPoint.Get()) ShowText(HPTextEffect, at->Position(), 1);
}

void DINO_PlayerEffectController::ShowScore(int score, engine::Transform* position) {
  engine::Transform* at = position ? position : spawmPoint.Get();
  if (at) ShowText(scoreTextEffect, at->Position(), score);
}

void DINO_PlayerEffectController::EnableInvincibleEffect(float duration, bool useScale, bool useIninsiblaEffect) {
  if (useScale)
    if (engine::Transform* c = content.Get()) {
      // A tween still running on the same transform would fight the new one over its scale.
      scaleTween.Kill();
      scaleTween = engine::Tweens::Scale(*c, scaleStrenght, scaleDuraiton).SetEase(sclaeCurve).SetTarget(*this);
    }
  if (useIninsiblaEffect) {
    // A timer left from an earlier effect would end this one too soon.
    hideRoutine.Stop();
    // The wait is shortened by the shrink time: with a duration of 3 and a scaleDuraiton of 0.5,
    // the shrink begins at 2.5 seconds and the scale is back to 1 at 3.
    hideRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, duration - scaleDuraiton, [this] { DisableInvincibleEffect(); });
    SetVisible(invEffectObj.Get(), true);
  }
}

void DINO_PlayerEffectController::DisableInvincibleEffect() {
  if (engine::Transform* c = content.Get()) {
    scaleTween.Kill();
    // Also runs after an effect shown without scaling, as after damage; the size then just settles
    // at 1.
    scaleTween = engine::Tweens::Scale(*c, 1.0f, scaleDuraiton).SetEase(sclaeCurve).SetTarget(*this);
  }
  SetVisible(invEffectObj.Get(), false);
}

void DINO_PlayerEffectController::SetPlayDamageEffect(bool play) { Play(onDamageEffect.Get(), play); }
void DINO_PlayerEffectController::SetPlayInvEffect(bool play) { Play(onInvEffect.Get(), play); }

// Finds the scale tweens because they name this object with SetTarget; a new tween added here
// needs the same mark to be stopped.
void DINO_PlayerEffectController::OnDestroy() { engine::Tweens::Kill(*this); }
