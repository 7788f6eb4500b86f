#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_state.h"
#include "bridge/power.h"
#include "toolkit/mono_singleton.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"

// The match controller every game derives its own from: the one object the host bridge drives a match through.
// Every hook has an empty body, so a game overrides only what it needs. Games replace the start routine by
// overriding StartRoutine(); Start() only launches it.
class GenericGameController : public MonoSingleton<GenericGameController> {
 public:
  ~GenericGameController() override = 0;

  GameState gameState = GameState::HOME;
  PlayMode playMode = PlayMode::UNDEFINED;
  EnumComboStep state = EnumComboStep::NORMAL;
  float gameSpeed = 1;
  std::string gameId;
  std::string playerId;
  // Set by the game once the host chose the play mode; the start routine waits for it.
  bool waitingPlaymode = false;
  bool withIA = false;
  // Start without waiting for the host.
  bool DebugMode = false;
  // Power granted / used this match (the swimmer, hoop, jumper and slicing games).
  bool withPower = false;
  bool usedPower = false;
  std::vector<Power> powers;
  // Power used this match (the other games and the power counter).
  bool WasUsedPower = false;

  void Start() override;

  virtual void SetQualityGame();
  virtual void CheckPlayMode() {}
  virtual void LaunchChallenge() {}
  virtual void LaunchTrainning() {}
  virtual void AppInBackground() {}
  virtual void AppOnResume() {}
  // One frame after the start routine began; games send "gameReady" here.
  virtual void GameLaunched() {}
  virtual void StopSound() {}
  virtual void SendStart() {}
  virtual void SendEnd() {}
  // Logs and sends "usedPower" on every call; games call it on the first use only.
  virtual void SendUsedPower();
  virtual void SendEndGhost() {}
  virtual void InitPowers() {}
  virtual void InitPower(std::string type) {}
  virtual void ResetShoot(bool isGoal, bool bonus) {}
  virtual void HideTargets() {}
  virtual void ChangeBallColor(engine::Color color) {}
  virtual void SetNames(std::string playerName, std::string enemyName) {}

  // The end text went out through ReportEndOnce: the match is over.
  bool EndSent() const { return endSent_; }

 protected:
  // What every game's host events share: the log line, then the text to the host.
  static void SendToHost(std::string_view logLine, std::string_view text);
  // The events every game sends alike, with their log lines: "gameReady", "start" and "ghostEnd".
  static void ReportGameReady();
  static void ReportStart();
  static void ReportGhostEnd();
  // "* End From Vessa Score:{score} *", then "end|{score}|{0|1}" with WasUsedPower.
  void ReportEnd(int32_t score);
  // ReportEnd the first time only, for the games whose end may be asked for again: a match ends once.
  void ReportEndOnce(int32_t score);
  // The first granted power of this type, or null.
  const Power* GrantedPower(std::string_view type) const;
  // Games that play in portrait put the screen back whenever something turned it.
  static void KeepPortrait();

  // The host chose the mode: the start routine goes on to CheckPlayMode. A challenge first has the backend
  // client read the match's arguments from the launch.
  void ChooseTraining();
  void ChooseChallenge();
  // CheckPlayMode as most games have it: training plays without the opponent, and either mode shows the game's
  // ready screen (ReadyScreen::Instance()->SetReady()).
  template <class ReadyScreen>
  void ShowReadyScreen() {
    if (!TakePlayMode()) return;
    if (ReadyScreen* screen = ReadyScreen::Instance()) screen->SetReady();
  }
  // Training drops the opponent; true once the host chose a mode.
  bool TakePlayMode();
  // StopSound of the games whose sounds all play through the sound manager.
  static void StopManagedSounds();

  // Unix seconds, as the pause clocks count.
  static int64_t UnixNow();
  // "* OnApplicationPause\uFFFD{True|False} *", the first pause line of most games.
  static void LogApplicationPause(bool paused);
  // The same with a no-break space where that line has U+FFFD (the hoop, slicing and jumper games' line).
  static void LogApplicationPauseNoBreak(bool paused);
  // "* isPause is {True|False}"; going away notes the time in `lastTimePaused`, coming back logs the time away.
  static void LogTimeAway(bool paused, int64_t& lastTimePaused);
  // "CALLED OnApplicationQuit".
  static void LogApplicationQuit();

  // Quality, HOME, portrait, "GameLaunched" one frame later, the time scale; then CheckPlayMode at once in debug
  // mode, else in the first frame (this one included) in which waitingPlaymode is set.
  virtual engine::Routine StartRoutine();
  // The same for the games whose own objects call GameLaunched: nothing scheduled.
  engine::Routine StartRoutineWithoutLaunch();
  // The same with GameLaunched in the start frame, before the time scale is set.
  engine::Routine StartRoutineLaunchingAtOnce();

 private:
  enum class Launch { NextFrame, ByTheGame, AtOnce };
  engine::Routine RunStart(Launch launch);

  bool endSent_ = false;
};
