/*
 * Creates a mark under sliceEffectParent at unit scale and leaves its placing to the mark's own
 * NinjaFollowCam; with no template set, a cut simply leaves no mark.
 */
#include "games/slicer/ninja_sliced_effect_controller.h"

#include "engine/core/game_object.h"
#include "games/slicer/ninja_follow_cam.h"

void NinjaSlicedEffectController::AddSliceEffectAtPosition(engine::Vector3 position) {
  if (!sliceEffectPrefab) return;
  engine::GameObject& mark = engine::Instantiate(sliceEffectPrefab, sliceEffectParent.Get());
  mark.transform.SetLocalScale(engine::Vector3::one());
  if (auto* follow = mark.GetComponent<NinjaFollowCam>()) follow->SetImagePos(position);
}
