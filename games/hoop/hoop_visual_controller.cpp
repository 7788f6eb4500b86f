/*
 * Applies a numbered skin to the scene's renderers, background and hoop image, taking entry index
 * from each list in the settings. Update calls InitVisual on a key press; targets left null are
 * skipped.
 */
#include "games/hoop/hoop_visual_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace {
template <class V>
bool Has(const V& list, size_t i) {
  return i < list.size();
}
}  // namespace

bool Hoop_VisualController::InitVisual(int index) {
  const auto* s = VisualSettings.get();
  const size_t i = static_cast<size_t>(index);
  // All five lists are checked before anything changes, so a refused index leaves the current skin
  // whole.
  if (!s || index < 0 || !Has(s->ballMaterials, i) || !Has(s->backgroundPrefabs, i) || !Has(s->circleMaterials, i) ||
      !Has(s->meshMaterials, i) || !Has(s->hoopBGSprite, i)) {
    engine::Debug::LogWarning("Hoop skin " + std::to_string(index) + " is not in the visual settings");
    return false;
  }
  if (ballVisual) ballVisual->SetSharedMaterial(s->ballMaterials[i]);
  if (backgroundParent) {
    // The old background goes first, otherwise backgrounds would pile up. An empty prefab entry
    // leaves the parent without a new one.
    for (auto* child : backgroundParent->Children()) engine::Destroy(child->gameObject);
    if (s->backgroundPrefabs[i]) engine::Instantiate(s->backgroundPrefabs[i], backgroundParent.Get());
  }
  if (circle) circle->SetSharedMaterial(s->circleMaterials[i]);
  if (mesh) mesh->SetSharedMaterial(s->meshMaterials[i]);
  if (hoopBG) hoopBG->sprite = s->hoopBGSprite[i];
  return true;
}

void Hoop_VisualController::Update() {
  auto& input = engine::Input::Current();
  if (input.GetKeyDown(engine::KeyCode::Alpha0)) InitVisual(0);
  if (input.GetKeyDown(engine::KeyCode::Alpha1)) InitVisual(1);
}
