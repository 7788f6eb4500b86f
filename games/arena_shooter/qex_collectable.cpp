/*
 * A pickup registers with the field and starts a lifetime timer; a touch or the timer, whichever
 * comes first, ends it through OnPickup. Only the touch runs the effect.
 */
#include "games/arena_shooter/qex_collectable.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "games/arena_shooter/qex_collectable_controller.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "toolkit/coroutine_template.h"

void QEX_Collectable::Init() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_CollectableController* field = hub->CollectableController()) field->AddCollectable(*this);
  lifeTimeRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, lifeTime, [this] { OnPickup(); });
}

void QEX_Collectable::OnTriggerEnter2D(engine::Collider2D& other) {
  if (gone_ || !interactableLayer.Contains(other.gameObject.layer)) return;
  if (QEX_CollectableBase* effect = collectableBase.Get()) effect->Execute();
  OnPickup();
}

void QEX_Collectable::OnPickup() {
  // Its trigger may report again before the object goes at the end of the frame; it acts once.
  if (gone_) return;
  // Set before the steps below, so a call made while they run returns at once.
  gone_ = true;
  lifeTimeRoutine.Stop();
  QEX_CollectableAnimatorController* animator = animatorController.Get();
  if (animator) animator->PlayPickup();
  // Leaving the list now frees the place on the field while the pickup animation is still playing.
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_CollectableController* field = hub->CollectableController()) field->RemoveCollectable(*this);
  if (engine::ParticleSystem* particle = PickUpParticle.Get()) particle->Play();
  // The delay is the length of the animator's current state, read after PlayPickup, or 0 without
  // an animator controller.
  engine::Destroy(gameObject, animator ? animator->CurrentAnimationLenght() : 0.0f);
}
