/*
 * Swaps the whole look for the broken one on the first touch after Reuse, and starts the particle
 * effects with it. Reuse undoes the swap and arms the object again; until its first call, touches
 * do nothing.
 */
#include "games/dino_runner/dino_destructable.h"

#include "engine/anim/animator_controller.h"
#include "toolkit/coroutine_template.h"

void DINO_Destructable::Init() {
  if (DINO_Trigger* t = interaction.Get()) t->OnInteraction.Add<&DINO_Destructable::Touched>(this);
  // The two clips replace entries of the controller the animator already has; without a controller
  // nothing is replaced.
  if (engine::Animator* broken = destroyedVariant.Get())
    if (const auto& controller = broken->Controller())
      broken->SetController(controller->WithOverrides({{"Destroyed", destroyed}, {"NonDestroyed", nonDestroyed}}));
}

void DINO_Destructable::Reuse() {
  isEnabled = true;
  if (engine::Transform* whole = origin.Get()) whole->gameObject.SetActive(true);
  if (engine::Animator* broken = destroyedVariant.Get()) {
    broken->Play("Whole");
    broken->gameObject.SetActive(false);
  }
}

void DINO_Destructable::Touched(engine::Collider&) {
  if (!isEnabled) return;
  isEnabled = false;
  if (engine::Transform* whole = origin.Get()) whole->gameObject.SetActive(false);
  if (engine::Animator* broken = destroyedVariant.Get()) broken->gameObject.SetActive(true);
  for (auto& effect : destrEff)
    if (engine::ParticleSystem* p = effect.Get()) p->Play();
  // The broken look is activated now, but its clip starts a frame later.
  breakRoutine = CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { PlayBroken(); });
}

void DINO_Destructable::PlayBroken() {
  if (engine::Animator* broken = destroyedVariant.Get()) broken->Play("Destroyed");
}
