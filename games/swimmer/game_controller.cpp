/*
 * Runs a swimmer match from its start routine to its end report. StartRoutine prepares the screen
 * and time scale, then waits for waitingPlaymode, which LaunchChallenge raises; CheckPlayMode then
 * starts the intro for the chosen mode. The Send methods report the match's events, and
 * AppInBackground ends a match early.
 */
#include "games/swimmer/game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "toolkit/coroutine_template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "games/swimmer/ghost_rules.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/parallax_left.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/score_controller.h"
#include "games/swimmer/shield_power.h"
#include "games/swimmer/sound_controller.h"
#include "games/swimmer/ui_controller.h"

namespace {
void DeactivateGhost() {
  if (IAController* ghost = IAController::Instance()) engine::SetActive(ghost->IAPlayer.Get(), false);
}

void StartIntro() { UIController::Instance()->SetDriftyAnimation(); }
}  // namespace

engine::Routine GameController::StartRoutine() {
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  engine::Rt().time.SetTimeScale(gameSpeed);
  // A debug start makes no GameLaunched call and waits for no choice: training begins after five
  // seconds of real time, which gameSpeed does not stretch or shorten.
  if (DebugStart) {
    co_await engine::WaitForSecondsRealtime(kDebugStartDelay);
    StartDebugTraining();
    co_return;
  }
  // The launch is announced a frame later, while this routine goes on to wait for the play mode.
  CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { GameLaunched(); });
  // Debug mode takes playMode as it already stands instead of waiting for a choice.
  if (DebugMode) {
    CheckPlayMode();
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  CheckPlayMode();
}

void GameController::StartDebugTraining() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
  withIA = false;
  DeactivateGhost();
  StartIntro();
}

void GameController::Update() { KeepPortrait(); }

void GameController::CheckPlayMode() {
  switch (playMode) {
    case PlayMode::TRAINNING:
      withIA = false;
      DeactivateGhost();
      StartIntro();
      break;
    case PlayMode::CHALLENGE:
      SDKController::Instance()->GetArgumentsData();
      StartIntro();
      break;
    default:
      break;
  }
}

// The target score must already be in SDKController. A target of 10 makes RequiredScore 11: ten
// pipes to pass and one to crash into. The mode and the ghost's count are both in place before
// waitingPlaymode lets StartRoutine go on.
void GameController::LaunchChallenge() {
  IAController::Instance()->RequiredScore = RequiredScoreFor(SDKController::Instance()->targetScore);
  playMode = PlayMode::CHALLENGE;
  waitingPlaymode = true;
}

void GameController::LaunchTrainning() { ChooseTraining(); }

void GameController::AppInBackground() {
  // Only a scene with the swimmer's own objects can end its match here (controllers built on this one run it in
  // scenes that have none of them).
  PlayerController* player = engine::FindObjectOfType<PlayerController>();
  IAController* ghost = engine::FindObjectOfType<IAController>(true);
  UIController* ui = engine::FindObjectOfType<UIController>();
  if (!player || !ghost || !ui || !player->userParallax) {
    engine::Debug::LogWarning("AppInBackground: this scene has no swimmer match to end");
    return;
  }
  // Marking the player dead makes FlyAction ignore further taps, and lets the ghost's EndRun show
  // the game over screen later.
  player->isDead = true;
  if (!ghost->isDead) player->userParallax->SetEnabled(true);
  if (playMode == PlayMode::CHALLENGE) SendEnd();
  ui->SetGameOver();
}

void GameController::AppOnResume() { GenericGameController::AppOnResume(); }

void GameController::GameLaunched() { ReportGameReady(); }

void GameController::StopSound() { SoundController::Instance()->StopAll(); }

void GameController::SendStart() { ReportStart(); }

// The score is read at this moment, so the call has to come before ResetGame sets it back to 0.
void GameController::SendEnd() {
  const int32_t score = ScoreController::Instance()->score;
  SendToHost(EndLogLine(score, usedPower), EndText(score, usedPower));
}

void GameController::SendEndGhost() { ReportGhostEnd(); }

void GameController::InitPowers() { InitPower("power_1"); }

// An unknown type or a power that was not granted changes nothing. The shield object is optional:
// withPower is set with or without it.
void GameController::InitPower(std::string type) {
  if (type != "power_1") return;
  const Power* power = GrantedPower(type);
  if (!power) return;
  if (ShieldPower* shield = shieldPower.Get()) shield->SetPower(*power);
  withPower = true;
}

// The screen and both labels may be absent; whichever label exists is filled.
void GameController::UpdateIds() {
  UIController* ui = UIController::Instance();
  if (!ui) return;
  if (ui->gameId) ui->gameId->SetText(gameId);
  if (ui->playerId) ui->playerId->SetText(playerId);
}
