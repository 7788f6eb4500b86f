/*
 * Runs the start of a match and sends its events to the host. The start routine sets up the screen
 * and time scale, waits until waitingPlaymode is set, as ChooseTraining and ChooseChallenge do,
 * and ends with CheckPlayMode. The report methods go through SendToHost, which writes the log line
 * before the message.
 */
#include "bridge/generic_game_controller.h"

#include <string>

#include "bridge/end_text.h"
#include "bridge/sdk_controller.h"
#include "bridge/vessa_message_manager.h"
#include "engine/core/log.h"
#include "engine/format/format.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

// A pure virtual destructor still needs a body, because each derived destructor calls it.
GenericGameController::~GenericGameController() = default;

void GenericGameController::Start() { StartCoroutine(StartRoutine()); }

void GenericGameController::SetQualityGame() {
  engine::Rt().application.targetFrameRate = engine::Rt().screen.refreshRate;
  engine::Debug::Log("* GENERIC GAME CONTROLLER SETTINGS *");
}

void GenericGameController::SendUsedPower() { SendToHost("* UsedPower From Vessa *", "usedPower"); }

void GenericGameController::SendToHost(std::string_view logLine, std::string_view text) {
  engine::Debug::Log(logLine);
  VessaMessageManager::SendMessageToRN(text);
}

void GenericGameController::ReportGameReady() { SendToHost("* SEND MESSAGE FROM VESSA *", "gameReady"); }
void GenericGameController::ReportStart() { SendToHost("* Start From Vessa *", "start"); }
void GenericGameController::ReportGhostEnd() { SendToHost("* GhostEnd From Vessa *", "ghostEnd"); }

void GenericGameController::ReportEnd(int32_t score) {
  // The log line leaves out the power that the message carries: score 7 with the power used logs
  // "* End From Vessa Score:7 *" and sends "end|7|1".
  SendToHost(EndLogLineScoreOnly(score), EndText(score, WasUsedPower));
}

void GenericGameController::ReportEndOnce(int32_t score) {
  if (endSent_) return;
  // Set before sending, so a second call made while the message goes out already returns above.
  endSent_ = true;
  ReportEnd(score);
}

const Power* GenericGameController::GrantedPower(std::string_view type) const {
  // The result points into `powers` and is valid only until that vector changes.
  for (const Power& p : powers)
    if (p.type == type) return &p;
  return nullptr;
}

void GenericGameController::KeepPortrait() {
  engine::Screen& screen = engine::Rt().screen;
  // Compared first, so frequent calls write the orientation only after something changed it.
  if (screen.orientation != engine::ScreenOrientation::Portrait) screen.orientation = engine::ScreenOrientation::Portrait;
}

void GenericGameController::ChooseTraining() {
  playMode = PlayMode::TRAINNING;
  waitingPlaymode = true;
}

void GenericGameController::ChooseChallenge() {
  playMode = PlayMode::CHALLENGE;
  // Read before waitingPlaymode lets the start routine go on. Without a backend client the
  // challenge still proceeds.
  if (SDKController* sdk = SDKController::Instance()) sdk->GetArgumentsData();
  waitingPlaymode = true;
}

bool GenericGameController::TakePlayMode() {
  // withIA is only cleared here, never set: a challenge keeps the value the game gave it.
  if (playMode == PlayMode::TRAINNING) withIA = false;
  return playMode != PlayMode::UNDEFINED;
}

void GenericGameController::StopManagedSounds() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopAll();
}

int64_t GenericGameController::UnixNow() { return engine::Rt().clock.UnixSeconds(); }

void GenericGameController::LogApplicationPause(bool paused) {
  engine::Debug::Log(std::string("* OnApplicationPause\uFFFD") + engine::BoolText(paused) + " *");
}

void GenericGameController::LogApplicationPauseNoBreak(bool paused) {
  engine::Debug::Log(std::string("* OnApplicationPause\u00A0") + engine::BoolText(paused) + " *");
}

void GenericGameController::LogTimeAway(bool paused, int64_t& lastTimePaused) {
  engine::Debug::Log(std::string("* isPause is ") + engine::BoolText(paused));
  if (paused) {
    // The caller keeps lastTimePaused between the two calls; coming back without a pause first
    // would count from whatever it held.
    lastTimePaused = UnixNow();
  } else {
    engine::Debug::Log("Our elapsed miliseconds is: " + std::to_string(UnixNow() - lastTimePaused));
  }
}

void GenericGameController::LogApplicationQuit() { engine::Debug::Log("CALLED OnApplicationQuit"); }

engine::Routine GenericGameController::StartRoutine() { return RunStart(Launch::NextFrame); }

engine::Routine GenericGameController::StartRoutineWithoutLaunch() { return RunStart(Launch::ByTheGame); }

engine::Routine GenericGameController::StartRoutineLaunchingAtOnce() { return RunStart(Launch::AtOnce); }

engine::Routine GenericGameController::RunStart(Launch launch) {
  SetQualityGame();
  gameState = GameState::HOME;
  engine::Rt().screen.orientation = engine::ScreenOrientation::Portrait;
  // ByTheGame matches neither this test nor the next, so GameLaunched is then left to the game's
  // own objects.
  if (launch == Launch::NextFrame) CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { GameLaunched(); });
  if (launch == Launch::AtOnce) GameLaunched();
  engine::Rt().time.SetTimeScale(gameSpeed);
  if (DebugMode) {
    // playMode may still be UNDEFINED here; TakePlayMode then returns false and ShowReadyScreen
    // shows nothing.
    CheckPlayMode();
    // Leaving here keeps CheckPlayMode from running a second time below.
    co_return;
  }
  while (!waitingPlaymode) co_await engine::NextFrame();
  // Nothing in this class clears waitingPlaymode, so a start routine begun again on the same
  // controller would not wait.
  CheckPlayMode();
}
