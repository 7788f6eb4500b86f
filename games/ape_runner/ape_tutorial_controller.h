#pragma once
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_group.h"
#include "toolkit/mono_singleton.h"
#include "toolkit/swipe_direction.h"

namespace Vinebrook {

// The opening scene: the ape beside the teacher, a random line in a bubble, a hand hint between "jump" and
// "slide". The first up or down swipe throws a beer at the teacher's head; a second after the throw the run starts.
class ApeTutorialController : public MonoSingleton<ApeTutorialController> {
 public:
  static constexpr const char* START_SOUND = "ThrewBeer";
  static constexpr float kRunDelay = 1;

  bool tutorialActive = true;
  engine::Ref<engine::GameObject> tutorialHolder;
  engine::Ref<engine::Transform> beer;
  std::vector<std::string> messages;
  engine::Ref<engine::CanvasGroup> tutorialUI;
  engine::Vector3 playerStartOffset;
  engine::Event<> OnTutorialFinished;

  bool TutorialActive() const { return tutorialActive; }
  bool IsGameStart() const { return isGameStart; }

  void Start() override;
  // The editor step: the tutorial's props show exactly when it is switched on.
  void Validate() { engine::SetActive(tutorialHolder.Get(), tutorialActive); }
  void ShowTutorial();
  void OnSwipe(SwipeData data);
  void ThrowBeer();

 private:
  void OnTakeObject();
  void OnThrowObject();
  engine::Routine StartGame();
  void StartRun();

  bool isGameStart = false;
  bool listening = false;
  bool thrown = false;
};

}  // namespace Vinebrook
