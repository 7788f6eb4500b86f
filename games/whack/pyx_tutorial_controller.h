#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "games/whack/pyx_tutorial_dogo.h"

// The character choice before play: the first tap anywhere raises the characters, a second later they accept a tap,
// and the tapped one (an index 0 to 4) opens the match.
class PYX_TutorialController : public engine::MonoBehaviour {
 public:
  static constexpr const char* SPAWN = "DogSpawn";
  static constexpr const char* ESCAPE = "DogEscape";
  static constexpr const char* SELECT = "Select";

  std::vector<engine::Ref<PYX_TutorialDogo>> tutorialDogos;
  engine::Ref<engine::SpriteRenderer> tutoBack;
  float fadeDuration = 0.5f;
  // Seconds between the first tap and the first pick accepted.
  float subscribeOffcet = 1;
  engine::Event<int> OnTutorialComplete;
  bool isTutorComleted = false;

  void Init();
  // Each frame, from the hub.
  void DoUpdate();

 private:
  void SubscribeChoice();
  void OnCharacterChosen(PYX_TutorialDogo* chosen);
  void LowerLater(PYX_TutorialDogo* dogo);
  void Complete(int characterIndex);
};
