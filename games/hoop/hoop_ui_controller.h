#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The hoop game's panels and texts, and the match road's screens: the tutorial shot, the countdown (which sends
// "start"), play, and the end screen (which sends the end texts 2.5 real seconds later).
class HoopUIController : public MonoSingleton<HoopUIController> {
 public:
  engine::Ref<engine::Text> timeText, playerScore, ghostScore, endScore;
  engine::Ref<engine::GameObject> panelHome, panelInGame, panelReady, panelEnd, imageScoreEnd, imageTimeIsUp,
      panelTuto, panelBonus, panelDecountTimer;
  engine::SpriteRef timer3, timer2, timer1, timerGO;
  engine::Ref<engine::Image> imageTimer;
  engine::Ref<engine::Image> mImageBonus;
  engine::Ref<engine::GameObject> panelTopPopup, panelTopPowerPopup, panelTopPowerComboPopup;
  bool activeSDK = false;

  void SetReady();
  void LaunchDecount();
  void SetDecount();
  void LaunchGame();
  void SetEnd(bool showScore);
  void ClearAllPanel();
  void ClearPanelTuto();
  void SetHome();
  void UpdateScore();
  void SetPowerAlpha(float alphaValue);
  void SetColorTime(engine::Color colour);
  // For a button.
  void Launch();

  void Start() override;
  void Update() override;

  engine::Routine StartDecount();
  engine::Routine EndScore();

 private:
  int32_t shownEndScore_ = -1;
};
