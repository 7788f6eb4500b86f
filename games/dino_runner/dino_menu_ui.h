/*
 * Gathers references to the HUD panels so that other dino code finds them through one object. The
 * panel classes are only declared here, so code that calls into one must include that panel's own
 * header.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class DINO_ScoreUI;
class DINO_BossHPUI;
class DINO_TimerUI;
class DINO_TutorialUI;
class DINO_PlayerHPUI;

// The dino HUD's panels, reached from one place.
class DINO_MenuUI : public engine::MonoBehaviour {
 public:
  engine::Ref<DINO_ScoreUI> scoreUI;
  engine::Ref<DINO_BossHPUI> bossHPUI;
  engine::Ref<DINO_TimerUI> timerUI;
  engine::Ref<DINO_TutorialUI> tutorialUI;
  engine::Ref<DINO_PlayerHPUI> playerHPUI;
  // Shown while "power_1" is granted.
  engine::Ref<engine::Transform> powerUpIcon;

  DINO_TimerUI* TimerUI() const { return timerUI.Get(); }
  DINO_TutorialUI* TutorialUI() const { return tutorialUI.Get(); }
  DINO_ScoreUI* ScoreUI() const { return scoreUI.Get(); }

  void Init(int startHP);
  void EnablePower();
};
