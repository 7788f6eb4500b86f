#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/whack/pyx_animator_controller.h"
#include "games/whack/pyx_dog_movement.h"
#include "games/whack/pyx_trigger.h"

// One selectable character of the choice; its movement's object 0 is the character.
class PYX_TutorialDogo : public engine::MonoBehaviour {
 public:
  engine::Ref<PYX_DogMovement> dogMovement;
  engine::Ref<PYX_Trigger> interactionTrigger;
  engine::Ref<PYX_AnimatorController> dogoAnimator;
  int characterIndex = 0;
  // The rise's duration.
  float baseAnimationSpeed = 0.5f;
  engine::Event<PYX_TutorialDogo*> OnCharacterChoose;

  int CharacterIndex() const { return characterIndex; }
  PYX_DogMovement* DogMovement() const { return dogMovement.Get(); }

  // A tap raises OnCharacterChoose; the character is put down at once.
  void Init();
  void Rise();
  void GoDown(float duration);
};
