/*
 * Copies both scores to their labels, rewriting a text when its score differs from the last one
 * shown; those start at -1, so a first score of 0 is written too.
 */
#include "games/slicer/ninja_ui_score.h"

#include "engine/format/format.h"
#include "games/slicer/ninja_score_controller.h"

void NinjaUIScore::Update() {
  const NinjaScoreController* scores = NinjaScoreController::Instance();
  if (!scores) return;
  // The texts only change with the scores.
  if (scores->score != shownPlayer_) {
    shownPlayer_ = scores->score;
    if (tPlayer) engine::FormatInto(tPlayer->MutableText(), "{0}", scores->score);
    if (tEndPlayer) engine::FormatInto(tEndPlayer->MutableText(), "{0} sushi made", scores->score);
  }
  if (scores->ghostScore != shownGhost_) {
    shownGhost_ = scores->ghostScore;
    if (tGhost) engine::FormatInto(tGhost->MutableText(), "{0}", scores->ghostScore);
  }
}
