/*
 * Links a hit on the death trigger to the teacher's reaction. Start looks for the trigger among
 * the children when none is assigned, then subscribes OnHit, which plays the stun particles and
 * makes the teacher die.
 */
#include "games/ape_runner/ape_teacher_controller.h"

#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_teacher_death_trigger.h"

namespace Vinebrook {

void ApeTeacherController::Start() {
  if (!teacherDeathTrigger) teacherDeathTrigger = GetComponentInChildren<ApeTeacherDeathTrigger>(true);
  if (ApeTeacherDeathTrigger* trigger = teacherDeathTrigger.Get())
    trigger->OnInteracted.Add<&ApeTeacherController::OnHit>(this);
}

void ApeTeacherController::OnHit() {
  if (engine::ParticleSystem* stun = stunPatricles.Get()) stun->Play();
  if (ApeTeacherBehaviour* teacher = teacherBehaviour.Get()) teacher->Die();
}

}  // namespace Vinebrook
