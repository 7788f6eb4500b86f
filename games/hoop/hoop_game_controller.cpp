/*
 * Runs the hoop match from scene start to the final report. StartRoutine prepares physics and
 * screen, then either goes straight to training or reports the game ready and waits for
 * waitingPlaymode before showing the ready screen. LaunchChallenge raises that flag once the
 * opponent has its plan. Leaving the app stamps lastTimePaused and raises awayPending_, and both
 * ways of coming back meet in ApplyTimeAway, which passes the time away to the match timer.
 */
#include "games/hoop/hoop_game_controller.h"

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/physics3d/physics.h"
#include "engine/ui/immediate_gui.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_sound_controller.h"
#include "games/hoop/hoop_timer_controller.h"
#include "games/hoop/hoop_ui_controller.h"

HoopGameController::HoopGameController() : lastTimePaused(UnixNow()) {}

engine::Routine HoopGameController::StartRoutine() {
  SetQualityGame();
  // Time away while the scene loaded may already have ended the match: it stays ended.
  if (gameState != GameState::GAMEOVER) gameState = GameState::HOME;
  engine::Physics::SetGravity({0, -9.81f, 0});
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  engine::Rt().time.SetTimeScale(gameSpeed);
  // A debug launch plays without the opponent and never waits for a play mode.
  if (DebugLaunch) {
    withIA = false;
    if (auto* ui = HoopUIController::Instance()) ui->SetReady();
    LaunchTrainning();
  } else {
    GameLaunched();
    if (DebugMode) {
      if (withIA)
        if (auto* ia = HoopIAController::Instance()) {
          // Debug mode has no host to supply a target, so a fixed one is planned for before the
          // ready screen appears.
          ia->RequiredScore = 165;
          ia->GenerateFromRequireScore();
        }
      CheckPlayMode();
    } else {
      while (!waitingPlaymode) co_await engine::NextFrame();
      CheckPlayMode();
    }
  }
  // The two balls pass through each other, so one throw cannot knock the other off course. This
  // runs last, after any wait for the play mode.
  if (collidIA && collidPlayer) engine::Physics::IgnoreCollision(*collidIA, *collidPlayer);
}

void HoopGameController::CheckPlayMode() { ShowReadyScreen<HoopUIController>(); }

void HoopGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  auto* sdk = SDKController::Instance();
  // The arguments must be read before targetScore is copied, and the plan made before
  // waitingPlaymode goes up, or StartRoutine could move on with no shots planned. Both controllers
  // must exist by now.
  sdk->GetArgumentsData();
  auto* ia = HoopIAController::Instance();
  ia->RequiredScore = sdk->targetScore;
  ia->GenerateFromRequireScore();
  waitingPlaymode = true;
}

void HoopGameController::LaunchTrainning() { ChooseTraining(); }

void HoopGameController::GameLaunched() { ReportGameReady(); }

void HoopGameController::SendStart() { ReportStart(); }

void HoopGameController::SendEnd() {
  const int32_t score = HoopScoreController::Instance()->score;
  SendToHost(EndLogLine(score, usedPower), EndText(score, usedPower));
}

void HoopGameController::SendEndGhost() { ReportGhostEnd(); }

void HoopGameController::StopSound() {
  if (auto* sound = HoopSoundController::Instance()) sound->StopAll();
}

void HoopGameController::InitPowers() { InitPower("power_1"); }

void HoopGameController::InitPower(std::string type) {
  // Another name, or a power that was not granted, leaves withPower as it was.
  if (type != "power_1") return;
  const Power* power = GrantedPower(type);
  if (!power) return;
  if (mHoopPower) mHoopPower->SetPower(*power);
  withPower = true;
}

void HoopGameController::AppInBackground() {
  engine::Debug::Log("* AppInBackground *");
  // The latest notice of leaving wins: stamped at 1000 and again at 1003, a return at 1010 counts
  // 7.
  lastTimePaused = UnixNow();
  awayPending_ = true;
  engine::Debug::Log("* AppInBackground * " + std::to_string(lastTimePaused));
}

void HoopGameController::AppOnResume() {
  engine::Debug::Log("* AppOnResume *");
  engine::Debug::Log("* AppOnResume * " + std::to_string(lastTimePaused));
  ApplyTimeAway();
}

void HoopGameController::HandlePause(bool paused) {
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(paused));
  if (paused) {
    lastTimePaused = UnixNow();
    awayPending_ = true;
    // In PAUSE the opponent's Update does nothing; RecalculateAfterPause later puts it back to
    // WAITING_TO_PLAY.
    if (auto* ia = HoopIAController::Instance()) ia->iaState = HoopIA::PAUSE;
  } else {
    ApplyTimeAway();
  }
}

void HoopGameController::ApplyTimeAway() {
  // Only time really spent away counts, and each absence counts once (a device may report it twice).
  if (!awayPending_) return;
  awayPending_ = false;
  const int64_t away = UnixNow() - lastTimePaused;
  engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(away));
  // A clock set back while away gives a negative difference, which counts as 0, and a huge one is
  // cut to INT32_MAX so that the cast cannot wrap.
  const int32_t elapsed = static_cast<int32_t>(away < 0 ? 0 : (away > INT32_MAX ? INT32_MAX : away));
  if (auto* timer = HoopTimerController::Instance()) timer->NewTime(elapsed);
}

void HoopGameController::OnApplicationPause(bool paused) {
  LogApplicationPauseNoBreak(paused);
  HandlePause(paused);
}

void HoopGameController::Update() {
  KeepPortrait();
  if (isPaused) engine::GUI::Label({100, 100, 50, 30}, "Game paused OK");
}
