/*
 * Adds points on top of the normal pick-up, then shows the amount in a pooled pop-up. The score is
 * settled first, so a missing prefab or pool costs only the pop-up.
 */
#include "games/ape_runner/ape_collectable_score.h"

#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "games/ape_runner/ape_score_controller.h"
#include "toolkit/pool_manager.h"
#include "toolkit/pop_up_text_ui.h"

namespace Vinebrook {

void ApeCollectableScore::Interact(engine::Collider& other) {
  ApeCollectable::Interact(other);
  AddScore();
}

void ApeCollectableScore::AddScore() {
  ApeScoreController* score = ApeScoreController::Instance();
  if (!score) return;
  // With scoreToAdd 10 and a bonus of 5, n is 15: that is both what the score gains and what the
  // pop-up shows as "+15".
  const int32_t n = engine::Mathf::AddSaturated(scoreToAdd, score->AditionalScore());
  score->collectablesScore = engine::Mathf::AddSaturated(score->collectablesScore, n);
  score->UpdateScore();
  if (!popUpTextPrefab) return;
  PoolManager* pools = PoolManager::Instance();
  PopUpTextUI* popUp = pools ? pools->ReuseObject<PopUpTextUI>(popUpTextPrefab, transform.Position(),
                                                               engine::Quaternion::identity())
                             : nullptr;
  if (!popUp) return;
  engine::FormatInto(popUpText, "+{0}", n);
  popUp->ShowText(popUpText);
}

}  // namespace Vinebrook
