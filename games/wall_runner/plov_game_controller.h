#pragma once
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "toolkit/mono_singleton.h"

class AudioManager;
class SwipeSystem;
class Plov_ChunkManager;
class Plov_ChunkMovementSystem;
class Plov_DifficultyController;
class Plov_InputController;
class Plov_MainUI;
class Plov_PlayerController;
class Plov_PointController;
class Plov_PowerupController;
class Plov_RedGemBonusController;
class Plov_ScoreSystem;
class Plov_SettingController;
class Plov_TutorialController;

// The wall-jump runner's hub: holds every part of the game, starts them in order, turns the first press into the
// run, wires the red-gem boost to speed, score and animation, and carries out the player's death.
class Plov_GameController : public MonoSingleton<Plov_GameController> {
 public:
  // Seconds of scaled time between the death and the end of the match.
  float deathDelay = 0.3f;
  engine::Ref<Plov_ChunkManager> chunkManager;
  engine::Ref<Plov_ChunkMovementSystem> chunkMovementSystem;
  engine::Ref<Plov_ScoreSystem> scoreSystem;
  engine::Ref<SwipeSystem> inputController;
  engine::Ref<Plov_PlayerController> playerController;
  engine::Ref<Plov_PointController> jumpPoint;
  engine::Ref<Plov_MainUI> mainUI;
  engine::Ref<Plov_RedGemBonusController> redGemBonusController;
  engine::Ref<Plov_SettingController> settingController;
  engine::Ref<AudioManager> audioController;
  engine::Ref<Plov_DifficultyController> timeController;
  engine::Ref<Plov_TutorialController> tutorialController;
  engine::Ref<Plov_PowerupController> powerupController;
  engine::Ref<::Plov_InputController> Plov_InputController;
  // x: seconds back to the normal world speed; y: seconds up to the boost speed.
  engine::Vector2 speedSettings;
  // The player's animator "Speed": x normal, y during the boost.
  engine::Vector2 speedPlayerSettings;

  engine::Event<> TapToStartEvent;
  engine::Event<> OnPlayerDieEvent;
  bool isStart = false;

  SwipeSystem* InputController() const;
  Plov_PowerupController* PowerupController() const;
  Plov_PointController* JumpPoint() const;
  Plov_ScoreSystem* ScoreSystem() const;
  Plov_RedGemBonusController* RedGemBonusController() const;
  Plov_ChunkManager* ChunkManager() const;
  Plov_SettingController* SettingController() const;
  Plov_PlayerController* PlayerController() const;
  Plov_MainUI* MainUI() const;
  ::Plov_InputController* InputControllerSecond() const;

  void Start() override;
  void Update() override;

  void PlayerSetShield(bool state);
  void PlayerSetRedGemUndieState(bool state);
  // Asks the player whether this hit kills it and, when it does, ends the run; isKill tells the caller.
  void KillPlayer(bool& isKill, bool obstacleKill);

  // The end text of this match has gone out (for hosts that play one match and stop).
  bool MatchEnded() const { return matchEnded_; }

 private:
  void StartGame();
  void BonusActivate();
  void BonusDeactivate();
  void EndMatch();
  bool matchEnded_ = false;
};
