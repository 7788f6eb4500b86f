/*
 * Swaps the scene's looks by theme index when a digit key goes down. InitVisual replaces the ball
 * and the stands with new copies and reassigns materials and net sprites in place; each list is
 * checked for the index on its own, so a shorter one does not stop the rest.
 */
#include "games/soccer/soccer_visual_controller.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace {

void ReplaceChildren(engine::Transform* parent, const std::vector<engine::Prefab>& prefabs, size_t index) {
  if (!parent) return;
  // The old children go even when the index has no prefab, which leaves the parent empty.
  for (engine::Transform* child : parent->Children()) engine::Destroy(child->gameObject);
  if (index < prefabs.size() && prefabs[index]) engine::Instantiate(prefabs[index], parent);
}

}  // namespace

void Soccer_VisualController::Update() {
  auto& input = engine::Input::Current();
  if (input.GetKeyDown(engine::KeyCode::Alpha0)) InitVisual(0);
  if (input.GetKeyDown(engine::KeyCode::Alpha1)) InitVisual(1);
}

void Soccer_VisualController::InitVisual(int index) {
  if (!visualSettings || index < 0) return;
  const auto i = static_cast<size_t>(index);
  const Soccer_VisualSettings& s = *visualSettings;
  ReplaceChildren(soccerBallParent.Get(), s.ballPrefabs, i);
  ReplaceChildren(tribunesParent.Get(), s.tribunesPrefabs, i);
  if (field && i < s.fieldMaterials.size()) field->SetSharedMaterial(s.fieldMaterials[i]);
  if (goal && i < s.goalMaterials.size()) goal->SetSharedMaterial(s.goalMaterials[i]);
  if (i < s.netSprites.size())
    for (auto& net : netSprites)
      if (net) net->sprite = s.netSprites[i];
}
