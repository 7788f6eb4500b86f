/*
 * Holds the scene references of the match screen and hands some of them to other classes, such as
 * the joystick that the hero's movement reads.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "games/arena_shooter/qex_score_ui.h"
#include "games/arena_shooter/qex_tutorial_controller.h"

// The match screen: the joystick, the score panel, the input hint, and two developer fields that tune the camera.
class QEX_MainUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<QEXScoreUI> scoreUI;
  // The two buttons apply what is typed in the matching fields, sizeIF and yOffcetIF; typing alone
  // changes nothing.
  engine::Ref<engine::Button> size;
  engine::Ref<engine::Button> yOffcet;
  engine::Ref<engine::InputField> sizeIF;
  engine::Ref<engine::InputField> yOffcetIF;
  engine::Ref<QEX_TutorialController> tutorialController;

  // These accessors can return null, so callers check before use.
  engine::Joystick* Joystick() const { return joystick.Get(); }
  QEXScoreUI* ScoreUI() const { return scoreUI.Get(); }
  QEX_TutorialController* TutorialController() const { return tutorialController.Get(); }

  void Init();
  void SetNames(std::string_view playerName, std::string_view enemyName);

 private:
  void SizeClicked();
  void OffsetClicked();
};
