/*
 * Connects the engine's callbacks to the arena's parts, each of which is optional and skipped when
 * its reference is empty. Start initialises them and subscribes to the hero's death, the update
 * callbacks then drive them, and OnDestroy undoes the subscription and the pipeline swap.
 */
#include "games/arena_shooter/qex_game_controller.h"

#include "engine/core/runtime.h"
#include "games/arena_shooter/qex_camera_controller.h"
#include "games/arena_shooter/qex_collectable_controller.h"
#include "games/arena_shooter/qex_enemy_spawner.h"
#include "games/arena_shooter/qex_game_over_controller.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_opponent_score_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "games/arena_shooter/qex_projectiles_controller.h"
#include "games/arena_shooter/qex_score_controller.h"
#include "games/arena_shooter/qex_stopwatch.h"
#include "games/arena_shooter/qex_swarm_controller.h"
#include "games/arena_shooter/qex_ui_contoller.h"

void QEX_GameController::Start() {
  // The swarm goes before the spawner, which asks it for room before placing an enemy.
  if (auto* swarm = SwarmController()) swarm->Init();
  if (auto* waves = Spawner()) waves->Init();
  if (auto* shots = projectilesController.Get()) shots->Init();
  // This clears the kill tables but leaves the listeners, so the handler the spawner has just
  // added survives.
  if (auto* kills = KilledEnemiesTracker()) kills->Init();
  if (auto* clock = Stopwatch()) clock->Init();
  if (auto* over = GameOverController()) over->Init();
  if (auto* score = ScoreController()) score->Init();
  if (auto* ui = mainUI.Get()) ui->Init();
  if (auto* field = CollectableController()) field->Init();
  if (auto* hero = PlayerController()) hero->OnDie.Add<&QEX_GameController::PlayerDied>(this);
  if (auto* opponent = OpponentScoreController()) opponent->Init();
  // Nothing on scaled time moves until the first joystick input.
  engine::Rt().time.SetTimeScale(0);
  engine::RenderPipelineSettings& pipelines = engine::RenderPipelines();
  // The old pipeline must be saved before it is overwritten, as OnDestroy restores it from here.
  casshedRPA = pipelines.quality;
  pipelines.quality = qxeURPA;
  swapped_ = true;
}

void QEX_GameController::Update() {
  if (auto* swarm = SwarmController()) swarm->DoUpdate();
}

void QEX_GameController::FixedUpdate() {
  if (auto* swarm = SwarmController()) swarm->DoFixedUpdate();
  if (auto* camera = CameraController()) camera->UpdateCameraPosition();
  if (auto* shots = projectilesController.Get()) shots->UpdateMovement();
}

void QEX_GameController::OnDestroy() {
  if (auto* hero = PlayerController()) hero->OnDie.Remove<&QEX_GameController::PlayerDied>(this);
  // The flag keeps a controller destroyed before its Start from writing a pipeline it never saved.
  if (swapped_) engine::RenderPipelines().quality = casshedRPA;
  swapped_ = false;
  Singleton<QEX_GameController>::OnDestroy();
}

// Stops the clock and the waves and takes the enemies' target away. The return to the launcher is
// not started here: the game over controller listens to the same event.
void QEX_GameController::PlayerDied(QEX_Character*) {
  if (auto* clock = Stopwatch()) clock->StopStopwatch();
  if (auto* swarm = SwarmController()) swarm->DisableEnemiesTarget();
  if (auto* waves = Spawner()) waves->StopAllCoroutines();
  if (QEX_UIContoller* flow = QEX_UIContoller::Instance()) flow->SetGameOver();
}
