#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "toolkit/coroutine_item.h"
#include "toolkit/mono_singleton.h"
#include "toolkit/swipe_direction.h"

class DINO_ChunkManager;
class DINO_LevelGenerator;
class DINO_PlayerController;
class DINO_CameraController;
class DINO_TargetPointController;
class DINO_BossManager;
class DINO_BossController;
class DINO_MenuUI;
class DINO_LavaController;
class DINO_ScoreSystem;
class DINO_TimeManager;
class DINO_DifficultyController;
class DINO_BorderMover;
class DINO_TutorialController;
class DINO_PowerUpController;
class DINO_HealthSystem;

// The dino scene's hub: it wires every part in one order when the scene starts, steps them in one order each frame
// of the run, turns the runner's death into the end text and the way back to the launcher, and raises the touch and
// level-end events.
class DINO_SceeneController : public MonoSingleton<DINO_SceeneController> {
 public:
  static constexpr const char* kAmbient = "Ambient";
  static constexpr const char* kSwipeSound = "SwipeSound";

  // Scaled seconds between the runner's death and the level end.
  float levelEndOffcet = 0;
  engine::Ref<DINO_ChunkManager> chunkManager;
  engine::Ref<DINO_LevelGenerator> levelGenerator;
  engine::Ref<DINO_PlayerController> playerController;
  engine::Ref<DINO_CameraController> cameraController;
  engine::Ref<DINO_TargetPointController> targetPointController;
  engine::Ref<DINO_BossManager> bossManager;
  engine::Ref<DINO_MenuUI> menuUI;
  engine::Ref<DINO_LavaController> lavaController;
  engine::Ref<DINO_ScoreSystem> scoreSystem;
  engine::Ref<DINO_TimeManager> timeManager;
  engine::Ref<DINO_DifficultyController> difficultyController;
  engine::Ref<DINO_BorderMover> borderMover;
  engine::Ref<DINO_TutorialController> tutorialController;
  engine::Ref<DINO_PowerUpController> powerUpController;
  // A resume during the run kills the runner (invincible or not).
  bool KillIfPause = false;
  float TIME_SCALE = 1;
  SwipeDirection soundSwipeDirection = SwipeDirection::None;
  engine::Event<> OnTouch;
  bool isGameStarted = false;
  engine::Event<> OnLevelEnd;

  DINO_ChunkManager* ChunkManager() const { return chunkManager.Get(); }
  DINO_LevelGenerator* LevelGenerator() const { return levelGenerator.Get(); }
  DINO_PlayerController* PlayerController() const { return playerController.Get(); }
  DINO_CameraController* CameraController() const { return cameraController.Get(); }
  DINO_TargetPointController* TargetPointController() const { return targetPointController.Get(); }
  DINO_BossManager* BossManager() const { return bossManager.Get(); }
  DINO_LavaController* LavaController() const { return lavaController.Get(); }
  DINO_ScoreSystem* ScoreSystem() const { return scoreSystem.Get(); }
  DINO_TimeManager* TimeManager() const { return timeManager.Get(); }
  DINO_MenuUI* MenuUI() const { return menuUI.Get(); }
  DINO_BorderMover* BorderMover() const { return borderMover.Get(); }
  DINO_PowerUpController* PowerUpController() const { return powerUpController.Get(); }

  void StartGame();
  // The score rises and "+amount" floats at `position` (the runner's text point when null).
  void AddScrore(int amount, engine::Transform* position);
  void StartEatPlayer(DINO_BossController& boss);
  // Kills the runner whatever its state.
  void EatPlayer();
  void SetNames(const std::string& playerName, const std::string& enemyName);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void DoOnDestroy() override;

 private:
  void PlayerDied(DINO_HealthSystem* health);
  void LevelEnded();
  void Swiped(SwipeData swipe);
  void RaiseLevelEnd() { OnLevelEnd.Invoke(); }
  CoroutineItem levelEndRoutine;
};
