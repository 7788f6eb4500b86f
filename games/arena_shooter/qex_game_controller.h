#pragma once
#include "engine/core/ref.h"
#include "engine/render/render_pipeline.h"
#include "toolkit/singleton.h"

class QEX_MainUI;
class QEX_PlayerController;
class QEX_CameraController;
class QEX_EnemySpawner;
class QEX_SwarmController;
class QEX_ProjectilesController;
class QEX_Stopwatch;
class QEX_KilledEnemiesTracker;
class QEX_ScoreController;
class QEXGameOverController;
class QEX_CollectableController;
class QEX_OpponentScoreController;
class QEX_PowerupController;
class QEX_Character;

// The arena's hub: it starts every part in a fixed order, holds time still until the first joystick input, keeps
// its own render pipeline while the scene lives, fans the frame and the physics step out to the characters, the
// camera and the shots, and ends the match when the hero dies.
class QEX_GameController : public Singleton<QEX_GameController> {
 public:
  engine::Ref<class QEX_MainUI> mainUI;
  engine::Ref<QEX_PlayerController> playerController;
  engine::Ref<QEX_CameraController> cameraController;
  engine::Ref<QEX_EnemySpawner> spawner;
  engine::Ref<QEX_SwarmController> swarmController;
  engine::Ref<class QEX_ProjectilesController> projectilesController;
  engine::Ref<QEX_Stopwatch> stopwatch;
  engine::Ref<QEX_KilledEnemiesTracker> killedEnemiesTracker;
  engine::Ref<QEX_ScoreController> scoreController;
  engine::Ref<QEXGameOverController> gameOverController;
  engine::Ref<QEX_CollectableController> collectableController;
  engine::Ref<QEX_OpponentScoreController> opponentScoreController;
  engine::Ref<QEX_PowerupController> powerupController;
  // The pipeline of this scene, and the one in force before it, put back when the scene goes.
  engine::RenderPipelineRef qxeURPA;
  engine::RenderPipelineRef casshedRPA;

  class QEX_MainUI* QEX_MainUI() const { return mainUI.Get(); }
  QEX_PlayerController* PlayerController() const { return playerController.Get(); }
  QEX_CameraController* CameraController() const { return cameraController.Get(); }
  QEX_EnemySpawner* Spawner() const { return spawner.Get(); }
  QEX_SwarmController* SwarmController() const { return swarmController.Get(); }
  class QEX_ProjectilesController* QEX_ProjectilesController() const { return projectilesController.Get(); }
  QEX_Stopwatch* Stopwatch() const { return stopwatch.Get(); }
  QEX_KilledEnemiesTracker* KilledEnemiesTracker() const { return killedEnemiesTracker.Get(); }
  QEX_ScoreController* ScoreController() const { return scoreController.Get(); }
  QEXGameOverController* GameOverController() const { return gameOverController.Get(); }
  QEX_CollectableController* CollectableController() const { return collectableController.Get(); }
  QEX_OpponentScoreController* OpponentScoreController() const { return opponentScoreController.Get(); }
  QEX_PowerupController* PowerupController() const { return powerupController.Get(); }

  // Nothing calls it; it does nothing.
  void LevelEnd(bool) {}

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void PlayerDied(QEX_Character* hero);
  bool swapped_ = false;
};
