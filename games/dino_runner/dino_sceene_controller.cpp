/*
 * Runs the dino scene: starts its controllers in order, updates them each frame once the game has
 * begun, and leads from the runner's death back to the launcher. Before StartGame, Update only
 * refreshes TIME_SCALE and reports presses. PlayerDied waits levelEndOffcet seconds before raising
 * the level end, and LevelEnded then leaves the scene. The controllers used in Start and Update
 * are called without a check, so they must be assigned.
 */
#include "games/dino_runner/dino_sceene_controller.h"

#include "bridge/generic_game_controller.h"
#include "bridge/scene_controller.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_border_mover.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_difficulty_controller.h"
#include "games/dino_runner/dino_lava_controller.h"
#include "games/dino_runner/dino_level_generator.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_score_ui.h"
#include "games/dino_runner/dino_target_point_controller.h"
#include "games/dino_runner/dino_target_point_move_controller.h"
#include "games/dino_runner/dino_time_manager.h"
#include "games/dino_runner/dino_tutorial_controller.h"
#include "games/dino_runner/dino_ui_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/swipe_system.h"

void DINO_SceeneController::Start() {
  levelGenerator->Init(chunkManager->GetLastChunk());
  playerController->Init();
  // After the runner's own handler, so its death look has begun when this runs.
  playerController->HealthSystem()->OnZeroHealth.Add<&DINO_SceeneController::PlayerDied>(this);
  targetPointController->Init();
  lavaController->Init();
  bossManager->Init();
  difficultyController->Init();
  // Has to follow playerController->Init, which sets the health read here.
  menuUI->Init(playerController->HealthSystem()->CurrentHealth());
  scoreSystem->randomEPointOffcet = engine::Rt().random.Range(-3, 3);
  borderMover->Init();
  tutorialController->Init();
  AudioManager::Instance()->PlayAmbient(kAmbient);
  OnLevelEnd.Add<&DINO_SceeneController::LevelEnded>(this);
  if (GenericGameController* game = GenericGameController::Instance()) game->GameLaunched();
}

void DINO_SceeneController::Update() {
  engine::Runtime& rt = engine::Rt();
  TIME_SCALE = rt.time.TimeScale();
  engine::Input& input = engine::Input::Current();
  bool pressed = input.GetMouseButtonDown(0);
  // Stops at the first touch that began, so several fingers, or a finger and the mouse, raise
  // OnTouch once in a frame.
  for (int i = 0; !pressed && i < input.TouchCount(); ++i) pressed = input.GetTouch(i).phase == engine::TouchPhase::Began;
  if (pressed) OnTouch.Invoke();
  // Read after OnTouch, so if a listener starts the game, the controllers get their first update
  // in this same frame.
  if (!isGameStarted) return;
  lavaController->DoUpdate();
  scoreSystem->UpdatePlayerRunScore();
  timeManager->DoUpdate();
  bossManager->DoUpdate();
  levelGenerator->DoUpdate();
  difficultyController->DoUpdate();
  playerController->DoUpdate();
}

void DINO_SceeneController::StartGame() {
  isGameStarted = true;
  targetPointController->StartMoving();
  // Subscribed only from here on, so swipes made before the start play no sound through this
  // handler.
  SwipeSystem::Instance()->OnEightSwipe.Add<&DINO_SceeneController::Swiped>(this);
  timeManager->StartGame();
  bossManager->OnStartGame();
}

void DINO_SceeneController::Swiped(SwipeData swipe) {
  if (SwipeWithin(swipe.Direction, soundSwipeDirection)) AudioManager::Instance()->Play(kSwipeSound);
}

void DINO_SceeneController::AddScrore(int amount, engine::Transform* position) {
  scoreSystem->AddScore(amount);
  playerController->ShowScoreEffect(amount, position);
}

// Input goes off when the meal begins; the killing itself is left to EatPlayer.
void DINO_SceeneController::StartEatPlayer(DINO_BossController&) { targetPointController->DisableInput(); }

void DINO_SceeneController::EatPlayer() {
  DINO_HealthSystem* health = playerController->HealthSystem();
  // Has to come before the health is set, or a runner still invincible would survive.
  health->ForceDisableInvincivble();
  health->SetCurrentHealth(0);
}

void DINO_SceeneController::SetNames(const std::string& playerName, const std::string& enemyName) {
  if (DINO_MenuUI* menu = menuUI.Get())
    if (DINO_ScoreUI* score = menu->ScoreUI()) score->SetNames(playerName, enemyName);
}

void DINO_SceeneController::PlayerDied(DINO_HealthSystem*) {
  // Keeps the next boss from arriving while the level waits to end.
  bossManager->nextSpwanRoutine.Stop();
  levelEndRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, levelEndOffcet, [this] { RaiseLevelEnd(); });
  DINO_UIController::Instance()->SetGameOver();
}

void DINO_SceeneController::LevelEnded() {
  // Waiting a frame lets the other OnLevelEnd listeners finish before the scene is left.
  CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [] { SceneController::Instance()->LaunchLauncher(); });
}

void DINO_SceeneController::OnApplicationPause(bool paused) {
  // Acts on the return to the app, not on leaving it, and only in a started game with KillIfPause
  // set.
  if (paused || !isGameStarted || !KillIfPause) return;
  // Kills whatever the runner's state, as the boss's meal does: an invincibility would otherwise refuse it, and
  // leaving the app while invincible would be a way out of the rule.
  EatPlayer();
}

// Ends every running tween, including those of other objects, so none carries on after this scene.
void DINO_SceeneController::DoOnDestroy() { engine::Tweens::KillAll(); }
