/*
 * Start initialises the parts and subscribes to their events, and Update feeds presses to them.
 * The first press begins the run by starting movement, score and parallax. The red-gem events then
 * switch score, world speed and animation into and out of the boost together. A hit goes through
 * KillPlayer, which lets the player decide and, on a death, halts the world and schedules
 * EndMatch.
 */
#include "games/wall_runner/plov_game_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_chunk_movement_system.h"
#include "games/wall_runner/plov_difficulty_controller.h"
#include "games/wall_runner/plov_input_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_point_controller.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "games/wall_runner/plov_red_gem_bonus_controller.h"
#include "games/wall_runner/plov_score_system.h"
#include "games/wall_runner/plov_setting_controller.h"
#include "games/wall_runner/plov_tutorial_controller.h"
#include "games/wall_runner/plov_ui_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/swipe_system.h"

// These may return null for a part that is not set, so callers such as the player states test the
// result before using it.
SwipeSystem* Plov_GameController::InputController() const { return inputController.Get(); }
Plov_PowerupController* Plov_GameController::PowerupController() const { return powerupController.Get(); }
Plov_PointController* Plov_GameController::JumpPoint() const { return jumpPoint.Get(); }
Plov_ScoreSystem* Plov_GameController::ScoreSystem() const { return scoreSystem.Get(); }
Plov_RedGemBonusController* Plov_GameController::RedGemBonusController() const { return redGemBonusController.Get(); }
Plov_ChunkManager* Plov_GameController::ChunkManager() const { return chunkManager.Get(); }
Plov_SettingController* Plov_GameController::SettingController() const { return settingController.Get(); }
Plov_PlayerController* Plov_GameController::PlayerController() const { return playerController.Get(); }
Plov_MainUI* Plov_GameController::MainUI() const { return mainUI.Get(); }
::Plov_InputController* Plov_GameController::InputControllerSecond() const { return Plov_InputController.Get(); }

void Plov_GameController::Start() {
  chunkManager->Init();
  playerController->Init();
  mainUI->Init();
  settingController->Init();
  // The time-scale routine runs from here, not from the first press; a score of 0 keeps the scale
  // at 1.
  timeController->Init();
  tutorialController->Init();
  Plov_InputController->windowWidth = static_cast<float>(engine::Rt().screen.width);
  redGemBonusController->OnBonusActivate.Add<&Plov_GameController::BonusActivate>(this);
  redGemBonusController->OnBonusDeactivate.Add<&Plov_GameController::BonusDeactivate>(this);
  TapToStartEvent.Add<&Plov_GameController::StartGame>(this);
}

void Plov_GameController::Update() {
  // Every press, in every state of the match: the handlers decide what a press still means.
  if (engine::Input::Current().GetMouseButtonDown(0)) TapToStartEvent.Invoke();
  // This comes after the tap event, so the press that starts the run also reaches the touch
  // handlers in the same frame.
  if (::Plov_InputController* input = Plov_InputController.Get()) input->DoUpdate();
}

void Plov_GameController::StartGame() {
  chunkMovementSystem->isMove = true;
  scoreSystem->StartMakeScore();
  scoreSystem->Init();
  chunkManager->InitFirstParallax();
  // Unsubscribing makes the start happen once, as TapToStartEvent keeps firing on later presses.
  // It happens inside that event's own Invoke, so the event has to tolerate removal during a call.
  TapToStartEvent.Remove<&Plov_GameController::StartGame>(this);
  isStart = true;
}

void Plov_GameController::BonusActivate() {
  scoreSystem->StartMakeSpeedUpScore();
  // The hub's speedSettings holds durations, while the movement system's field of the same name
  // holds speeds. A y of 0.5 here means the boost speed is reached in half a second.
  chunkMovementSystem->SetSpeedUp(speedSettings.y);
  playerController->animController->SetParametersFloat(Plov_AnimationListStatic::Animation_Param_Speed,
                                                       speedPlayerSettings.y);
  playerController->BigJumpAnimationState(true);
}

void Plov_GameController::BonusDeactivate() {
  scoreSystem->StopSpeedUpScore();
  chunkMovementSystem->SetSpeedNormal(speedSettings.x);
  playerController->animController->SetParametersFloat(Plov_AnimationListStatic::Animation_Param_Speed,
                                                       speedPlayerSettings.x);
  playerController->BigJumpAnimationState(false);
}

void Plov_GameController::PlayerSetShield(bool state) {
  playerController->GetShield(state);
  if (AudioManager* audio = AudioManager::Instance()) {
    if (state)
      audio->Play("ShieldTake1");
    else
      audio->Stop("ShieldTake1");
  }
}

void Plov_GameController::PlayerSetRedGemUndieState(bool state) {
  playerController->Undie = state;
  playerController->PlayerGetBigJump(state);
}

void Plov_GameController::KillPlayer(bool& isKill, bool obstacleKill) {
  // The player has the last word, and a refused hit leaves the run untouched. The caller reads
  // isKill to decide what happens to the obstacle.
  isKill = playerController->KillPlayer(obstacleKill);
  if (!isKill) return;
  OnPlayerDieEvent.Invoke();
  chunkMovementSystem->isMove = false;
  // The routine is stopped before the scale is reset, because its next tick would otherwise raise
  // the scale again from the score.
  if (Plov_DifficultyController* time = timeController.Get()) time->StopCoroutine(time->timeScaleRoutine);
  engine::Rt().time.SetTimeScale(1);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("Die");
  // With the scale back at 1, the default delay of 0.3 is also 0.3 seconds of real time.
  CoroutineTemplate::WaitAndDoCoroutine(*this, deathDelay, [this] { EndMatch(); });
}

void Plov_GameController::EndMatch() {
  Plov_UIController::Instance()->SetGameOver();
  // Set after the game-over call returns, so a host polling MatchEnded does not stop before it.
  matchEnded_ = true;
}
