/*
 * Turns trigger taps into hole events and passes animation requests to the object at a given
 * index. Init connects the triggers, after which a tap counts only while the hole is enabled. A
 * bad tap ends in one of two events, depending on whether the power is running at that moment.
 * Listeners run before the sound is played.
 */
#include "games/whack/pyx_dog.h"

#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_powerup_controller.h"
#include "toolkit/audio_manager.h"

namespace {
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}
}  // namespace

// The handlers hold a bare pointer to this hole, so it must outlive any tap its triggers can still
// report.
void PYX_Dog::Init() {
  for (const auto& trigger : scoreTriggers)
    if (PYX_Trigger* t = trigger.Get()) t->AddOnTriggerInvoke([this] { OnGoodHit(); });
  for (const auto& trigger : damageTriggers)
    if (PYX_Trigger* t = trigger.Get()) t->AddOnTriggerInvoke([this] { OnBadHit(); });
  if (PYX_DogMovement* movement = dogMovement.Get()) movement->Init();
  currentObjectIndex_ = -1;
}

void PYX_Dog::OnGoodHit() {
  if (!isEnabled) return;
  OnDogPress.Invoke(this);
  PlaySound(GOOD_HIT);
}

void PYX_Dog::OnBadHit() {
  // The first bad tap starts a granted power, whatever the hole is doing, before the hit is judged.
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_PowerupController* power = hub ? hub->PowerupController() : nullptr;
  if (power) power->TryActivatePower();
  if (!isEnabled) return;
  // Asked after the activation attempt, so the very tap that starts the power is already judged
  // under it and raises the event with power.
  if (power && power->IsPowerActive()) {
    OnDamageDogPressWithPower.Invoke(this);
    PlaySound(GOOD_HIT);
  } else {
    OnDamageDogPress.Invoke(this);
    PlaySound(BAD_HIT);
  }
}

// Gives null for an index outside the list, so the three callers below do nothing for -1, the
// value of an empty hole.
PYX_AnimatorController* PYX_Dog::AnimatorOf(int index) const {
  if (index < 0 || index >= static_cast<int>(dogosAnimators.size())) return nullptr;
  return dogosAnimators[static_cast<size_t>(index)].Get();
}

void PYX_Dog::InvokeInteraction(int index, float duration, bool powerUsage) {
  if (PYX_AnimatorController* a = AnimatorOf(index)) a->PlayInteraction(duration, powerUsage);
}

void PYX_Dog::MovingUp(int index, float duration) {
  if (PYX_AnimatorController* a = AnimatorOf(index)) a->PlayMoveUp(duration);
}

void PYX_Dog::MovingDown(int index, float duration) {
  if (PYX_AnimatorController* a = AnimatorOf(index)) a->PlayMoveDown(duration);
}

// With both switches set, the objects end up, since that step runs second. Without a movement part
// the switches stay set.
void PYX_Dog::Validate() {
  PYX_DogMovement* movement = dogMovement.Get();
  if (!movement) return;
  if (moveDogToDownPosition) {
    for (int i = 0; i < movement->PressetCount(); ++i) movement->SetDown(i);
    moveDogToDownPosition = false;
  }
  if (moveDogToUpPosition) {
    for (int i = 0; i < movement->PressetCount(); ++i) movement->SetUp(i);
    moveDogToUpPosition = false;
  }
}
