/*
 * Writes the score into a label on every score change. Start subscribes to the score controller
 * and, when there is a tutorial, to its end, which shows the panel again after it was hidden at
 * once for an active tutorial.
 */
#include "games/ape_runner/ape_score_ui.h"

#include "engine/format/format.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_tutorial_controller.h"

namespace Vinebrook {

void ApeScoreUI::Start() {
  if (ApeScoreController* score = ApeScoreController::Instance())
    score->OnScoreChanged.Add<&ApeScoreUI::OnFinalScoreChanged>(this);
  if (ApeTutorialController* tutorial = ApeTutorialController::Instance()) {
    // Show belongs to the base class, so the receiver is passed as a BaseCanvasGroup.
    tutorial->OnTutorialFinished.Add<&BaseCanvasGroup::Show>(static_cast<BaseCanvasGroup*>(this));
    if (tutorial->TutorialActive()) HideInstant();
  }
}

void ApeScoreUI::OnFinalScoreChanged() {
  const ApeScoreController* score = ApeScoreController::Instance();
  ShowNumber(score ? score->Score() : 0);
}

void ApeScoreUI::ShowNumber(int value) {
  if (engine::Text* label = scoreText.Get()) engine::FormatInto(label->MutableText(), "{0}", value);
}

}  // namespace Vinebrook
