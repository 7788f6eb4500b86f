/*
 * Carries out the per-food plan: DelaySlicetarget finds the entry of a thrown food by its index,
 * and SliceAfter waits, then scores the food for the ghost and cuts it. CalculateSliceChance
 * stands apart and draws a chance from how far the ghost is from its target.
 */
#include "games/slicer/ninja_ghost_controller.h"

#include "engine/core/runtime.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_score_controller.h"

void NinjaGhostController::DelaySlicetarget(engine::GameObject& food) {
  const FoodBehaviour* thrown = food.GetComponent<FoodBehaviour>();
  if (!thrown) return;
  for (const SliceObjectData& planned : mNinjaGhostGameSet.lSliceObjects)
    if (planned.indexID == thrown->IndexID) {
      if (planned.ToBeSliced) StartCoroutine(SliceAfter(&food, planned.Delay));
      // The first entry with this index decides; later duplicates are not read.
      return;
    }
}

engine::Routine NinjaGhostController::SliceAfter(engine::Ref<engine::GameObject> food, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The food may be destroyed or cut during the wait, so both are checked after it.
  engine::GameObject* target = food.Get();
  if (!target) co_return;
  FoodBehaviour* thrown = target->GetComponent<FoodBehaviour>();
  if (!thrown || thrown->sliced) co_return;
  if (auto* scores = NinjaScoreController::Instance()) scores->AddScoreGhost(thrown->Score);
  thrown->Sliced();
}

void NinjaGhostController::CalculateSliceChance() {
  const NinjaScoreController* scores = NinjaScoreController::Instance();
  const float ghost = scores && scores->ghostScore > 0 ? static_cast<float>(scores->ghostScore) : 0.1f;
  // With 20 to reach and a ghost score of 5, the ratio is 1 - 5 / 20 = 0.75. A target of 0 skips
  // the division.
  PointsRatio = ScoreToReach != 0 ? 1 - ghost / static_cast<float>(ScoreToReach) : 0;
  SliceChance = engine::Rt().random.Range(0.0f, PointsRatio);
}
