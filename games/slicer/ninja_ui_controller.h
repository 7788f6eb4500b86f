#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/mono_singleton.h"

class NinjaUIScore;

// The match's screens and their steps: the tutorial, the countdown (which starts play and then sends "start"),
// the lives, the end screen, and the round texts.
class NinjaUIController : public MonoSingleton<NinjaUIController> {
 public:
  engine::Ref<engine::GameObject> panelTuto, panelInGame, panelScore, panelEnd, panelDecountTimer, panelLastRound,
      panelPower;
  engine::Ref<NinjaUIScore> uiScore;
  engine::Ref<engine::Text> textDecount, timeText, textLastRound;
  // Gates "start", the end text and "ghostEnd", together with the controller's withIA.
  bool activeSDK = false;
  engine::Ref<engine::Image> Life1, Life2, Life3;
  engine::SpriteRef LifeOff, LifeOn;

  void SetReady();
  void SetDecount();
  void LaunchGame();
  void SetGameOver();
  void SetGhostEnd();
  // The three icons show the lives lost.
  void UpdateLife();
  void ClearAllPanel();
  void SetTextTurn();
  void ShowLastRound();
  void SetColorTime(engine::Color colour);
  void SetColorTurn(engine::Color colour);

 private:
  bool TalksToHost() const;
  void ShowPowerPanel();
  engine::Routine StartDecount();
  engine::Routine LastRoundBanner();
  std::string roundText_;
};
