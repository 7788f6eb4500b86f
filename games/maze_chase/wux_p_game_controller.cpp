/*
 * Connects the hero, enemies, collectables, tutorial and HUD, and applies the rules that span
 * them. Start subscribes to their events, the first swipe launches the game, and the completed
 * tutorial wakes the enemies. After that Update runs the hero and enemies first, then the restart
 * check, then the timers. Hits, rages, a cleared board and the end of the match start those timers
 * instead of waiting, so their follow-up work happens in a later Update.
 */
#include "games/maze_chase/wux_p_game_controller.h"

#include <cmath>

#include "bridge/generic_game_controller.h"
#include "engine/math/mathf.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_enemies_manager.h"
#include "games/maze_chase/wux_p_menu_ui.h"
#include "games/maze_chase/wux_p_player_controller.h"
#include "games/maze_chase/wux_p_timer.h"
#include "games/maze_chase/wux_p_tutoral_controller.h"
#include "games/maze_chase/wux_p_ui_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/swipe_system.h"

using engine::Mathf::AddSaturated;

void WUX_P_GameController::Start() {
  playerController->Init();
  WUX_P_CollectableManager& collectables = *collectableManager;
  collectables.Init();
  collectables.OnScoreChanged.Add<&WUX_P_GameController::CollectableManager_OnScoreChanged>(this);
  collectables.OnEnemyScoreChanged.Add<&WUX_P_GameController::CollectableManager_OnEnemyScoreChanged>(this);
  collectables.OnZeroCollectables.Add<&WUX_P_GameController::CollectableManager_OnZeroCollectables>(this);
  enemiesManager->Init();
  menuUI->Init();
  menuUI->GameUI()->PlayerUI()->SetScore(0);
  menuUI->GameUI()->EnemyUI()->SetScore(0);
  tutoralController->InitTutor(true);
  tutoralController->OnTutorComplete.Add<&WUX_P_GameController::TutoralController_OnTutorComplete>(this);
  if (GenericGameController* controller = GenericGameController::Instance()) controller->GameLaunched();
  if (SwipeSystem* swipes = SwipeSystem::Instance()) {
    // The id is kept because the handler unsubscribes itself on the first swipe.
    swipeSubscription_ = swipes->OnFourSwipe.Add<&WUX_P_GameController::Instance_OnSwipe>(this);
    swipeSubscribed_ = true;
  }
  SetLives(playerHP);
}

void WUX_P_GameController::Update() {
  playerController->DoUpdate();
  enemiesManager->DoUpdate();
  // After a lost life both sides must be back in place. The tutorial then runs again, and its
  // completion wakes the enemies.
  if (waitForRestart && playerController->ReadyToStart() && enemiesManager->IsReadyToStart()) {
    tutoralController->InitTutor(false);
    playerController->AwakePlayer();
    waitForRestart = false;
  }
  // The timed actions, after the frame's play as routines would run.
  if (playerDamageOffcet.Due()) enemiesManager->GoToStart();
  if (disableRageRoutine.Due()) {
    // The hero comes first: an enemy waiting in the pen checks the hero's rage when it gets this
    // call and would stay inside if it were still on.
    playerController->SetupRage(false);
    enemiesManager->SetupRage(false);
    OponentKilled = 0;
  }
  if (refill_.Due()) collectableManager->Reuse(true);
  if (endText_.Due())
    if (WUX_P_UIController* ui = WUX_P_UIController::Instance()) ui->SetGameOver();
}

void WUX_P_GameController::FixedUpdate() {
  if (WUX_P_PlayerController* player = playerController.Get()) player->MovementController()->DoFixedUpdate();
  if (WUX_P_EnemiesManager* enemies = enemiesManager.Get()) enemies->DoFixedUpdate();
}

void WUX_P_GameController::Instance_OnSwipe(SwipeData) {
  if (swipeSubscribed_)
    if (SwipeSystem* swipes = SwipeSystem::Instance()) swipes->OnFourSwipe.Remove(swipeSubscription_);
  // Cleared even if the swipe system is gone, so removal is not tried twice.
  swipeSubscribed_ = false;
  if (WUX_P_UIController* ui = WUX_P_UIController::Instance()) ui->LaunchGame();
}

void WUX_P_GameController::TutoralController_OnTutorComplete() {
  enemiesManager->AwakeAll();
  collectableManager->StartEnemyCollect();
}

void WUX_P_GameController::OnPlayerDamage() {
  if (playerController->IsRageEnabled()) return;
  // Starting from 3 lives, three hits leave 2, 1 and 0, and a hit at 0 ends the match and shows
  // -1.
  if (playerHP == 0) {
    playerHP = -1;
    SetLives(-1);
    EndGame();
    return;
  }
  // With lives left, more touches during the same hit cost nothing.
  if (playerDamageOffcet.Running()) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(kPlayerDieSound);
  playerController->OnDamage(onPlayerDamageOffcet);
  playerDamageOffcet.Start(onPlayerDamageOffcet);
  playerHP -= 1;
  SetLives(playerHP);
  // Makes Update wait for the hero and all enemies to be ready.
  waitForRestart = true;
}

void WUX_P_GameController::EnalbleRage(float duration) {
  // A rage that starts during another one begins its kill bonus again from the base value.
  OponentKilled = 0;
  playerController->SetupRage(true);
  enemiesManager->SetupRage(true);
  // The end of an earlier rage is cancelled, so the new one lasts its full duration.
  disableRageRoutine.Stop();
  disableRageRoutine.Start(duration);
  WUX_P_Timer* timer = menuUI->GameUI()->Timer();
  timer->Show();
  // The HUD timer runs alongside and only hides itself; the rage is ended by disableRageRoutine.
  timer->SetupTimer(duration, [timer] { timer->Hide(); });
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(kRageSound);
}

int32_t WUX_P_GameController::KillBonus(int32_t base, int32_t killed) {
  if (base == 0) return 0;
  // 2^killed as a float, as many kills as a match can hold: the product saturates instead of wrapping.
  const double factor = std::ldexp(1.0, killed < 0 ? 0 : (killed > 64 ? 64 : killed));
  // With a base of 200, kills score 200, 400, 800 and 1600. At 24 earlier kills the product would
  // be 3355443200, above the 32-bit limit, so it is capped at 2147483647.
  return engine::Mathf::TruncToInt(static_cast<double>(base) * factor);
}

void WUX_P_GameController::OnEnemyKil(engine::Vector3 position) {
  WUX_P_CollectableManager& collectables = *collectableManager;
  const int32_t points = KillBonus(scorePerEnemyKill, OponentKilled);
  const int32_t score = AddSaturated(collectables.score, points);
  // The listeners are told before the new score is stored, so they should use the arguments, since
  // collectables.score still holds the old value.
  collectables.OnScoreChanged.Invoke(collectables.score, score);
  collectables.score = score;
  collectables.ShowText(points, position);
  // Counted after the points are worked out, so the first kill of a rage earns the plain base.
  OponentKilled = AddSaturated(OponentKilled, 1);
}

void WUX_P_GameController::CollectableManager_OnScoreChanged(int32_t, int32_t newScore) {
  menuUI->GameUI()->PlayerUI()->SetScore(newScore);
}

void WUX_P_GameController::CollectableManager_OnEnemyScoreChanged(int32_t score) {
  menuUI->GameUI()->EnemyUI()->SetScore(score);
}

void WUX_P_GameController::CollectableManager_OnZeroCollectables() {
  enemiesManager->ResetPointPicker();
  // The refill waits for the next frame, so the board is not reused while its own event is still
  // being handled.
  refill_.StartNextFrame();
}

void WUX_P_GameController::UpdateNewLevel() {
  const int32_t level = collectableManager->CurrentLevel();
  menuUI->GameUI()->SetLevel(level);
  // The HUD shows the new level at once, but an enemy keeps its speed until its next change of
  // mode.
  enemiesManager->SetupSpeedAdjyst(level);
}

void WUX_P_GameController::EndGame() {
  playerController->OnPlayerDie();
  enemiesManager->GoToEndGame();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->Play(kEndGameSound);
    audio->StopAmbient();
  }
  // Update shows the end text when this runs out; the hero and enemies are already stopped or
  // dying by then.
  endText_.Start(kEndTextDelay);
}

void WUX_P_GameController::SetNames(const std::string& playerName, const std::string& enemyName) {
  menuUI->GameUI()->EnemyUI()->enemyName->SetText(enemyName);
  menuUI->GameUI()->PlayerUI()->playerName->SetText(playerName);
}

void WUX_P_GameController::SetLives(int32_t hp) { menuUI->GameUI()->PlayerUI()->HPUI()->SetHP(hp); }
