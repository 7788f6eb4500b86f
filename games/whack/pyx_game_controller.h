#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

class PYX_Dog;
class PYX_MainUI;
class PYX_DifficultyController;
class PYX_Spawner;
class PYX_TutorialController;
class PYX_DogManager;
class PYX_ScoreSystem;
class PYX_InputManager;
class PYX_PowerupController;

// The game's hub: holds its parts, wires them when it starts, drives the tutorial and the input each frame, starts
// the match at the character choice, counts the lives and ends the match when they are gone.
class PYX_GameController : public MonoSingleton<PYX_GameController> {
 public:
  engine::Ref<PYX_MainUI> mainUI;
  engine::Ref<PYX_DifficultyController> difficultyController;
  engine::Ref<PYX_Spawner> spawner;
  engine::Ref<PYX_TutorialController> tutorialController;
  engine::Ref<PYX_DogManager> dogManager;
  engine::Ref<PYX_ScoreSystem> scoreSystem;
  engine::Ref<PYX_InputManager> inputManager;
  engine::Ref<PYX_PowerupController> powerupController;
  // The lives left.
  int32_t hpCount = 0;
  // Seconds between the last life and the end text.
  float dieExitTimeOffcet = 1.5f;
  // Not read.
  bool multitouchSettings = false;

  PYX_MainUI* MainUI() const { return mainUI.Get(); }
  PYX_DifficultyController* DifficultyController() const { return difficultyController.Get(); }
  PYX_Spawner* Spawner() const { return spawner.Get(); }
  PYX_TutorialController* TutorialController() const { return tutorialController.Get(); }
  PYX_DogManager* DogManager() const { return dogManager.Get(); }
  PYX_ScoreSystem* ScoreSystem() const { return scoreSystem.Get(); }
  PYX_InputManager* InputManager() const { return inputManager.Get(); }
  PYX_PowerupController* PowerupController() const { return powerupController.Get(); }

  // One life less: a bad hit without the power, or a good character gone down untouched.
  void Damage(PYX_Dog* hole);
  // Stops the pop-ups; the end text follows dieExitTimeOffcet seconds later.
  void Die();
  void SetNames(std::string_view player, std::string_view enemy);

  void Start() override;
  void Update() override;

 private:
  void OnTutorialComplete(int characterIndex);
  void OnScoreAdded(int32_t score);
  void OnEnemieScoreAdded(int32_t score);
};
