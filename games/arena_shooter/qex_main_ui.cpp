/*
 * Connects the match screen to the score panel, the tutorial and the camera. Init hooks up the two
 * buttons and fills their input fields with the camera's current values. A click then reads its
 * field, checks the number and passes it to the camera, which is looked up anew through the hub
 * each time.
 */
#include "games/arena_shooter/qex_main_ui.h"

#include <cmath>

#include "engine/format/format.h"
#include "engine/format/number_parse.h"
#include "games/arena_shooter/qex_camera_controller.h"
#include "games/arena_shooter/qex_game_controller.h"

namespace {
// A number the camera can take: "NaN" and "Infinity" parse but are no size.
bool ParseNumber(const engine::InputField* field, float& value) {
  // The order matters: the field is tested before it is read, and value is inspected only after a
  // successful parse.
  return field && engine::TryParseFloat(field->text(), value) && std::isfinite(value);
}

QEX_CameraController* Camera() {
  QEX_GameController* hub = QEX_GameController::Instance();
  return hub ? hub->CameraController() : nullptr;
}
}  // namespace

void QEX_MainUI::Init() {
  if (QEXScoreUI* score = scoreUI.Get()) score->Init();
  if (engine::Button* b = size.Get()) b->onClick.Add<&QEX_MainUI::SizeClicked>(this);
  if (engine::Button* b = yOffcet.Get()) b->onClick.Add<&QEX_MainUI::OffsetClicked>(this);
  if (QEX_CameraController* camera = Camera()) {
    // Filled without notifying, so that showing the camera's own value does not count as an edit
    // by the user.
    if (engine::InputField* f = sizeIF.Get()) f->SetTextWithoutNotify(engine::Format("{0}", camera->Size()));
    // This field shows the z part of the offset, the same part that OffsetClicked sets.
    if (engine::InputField* f = yOffcetIF.Get()) f->SetTextWithoutNotify(engine::Format("{0}", camera->CurrentOffcet().z));
  }
  if (QEX_TutorialController* tutorial = tutorialController.Get()) tutorial->Init();
}

void QEX_MainUI::SetNames(std::string_view playerName, std::string_view enemyName) {
  if (QEXScoreUI* score = scoreUI.Get()) score->SetNames(playerName, enemyName);
}

void QEX_MainUI::SizeClicked() {
  float value = 0;
  // Text that is no finite number leaves the camera as it was.
  if (ParseNumber(sizeIF.Get(), value))
    if (QEX_CameraController* camera = Camera()) camera->SetSize(value);
}

void QEX_MainUI::OffsetClicked() {
  float value = 0;
  if (ParseNumber(yOffcetIF.Get(), value))
    if (QEX_CameraController* camera = Camera()) camera->SetZOffcet(value);
}
