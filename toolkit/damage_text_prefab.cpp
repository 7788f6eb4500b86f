/*
 * Describes the object as a function that adds the parts to a given root; the label offset is
 * captured by value, so it does not depend on the caller's variable.
 */
#include "toolkit/damage_text_prefab.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "toolkit/damage_text.h"
#include "toolkit/scene_parts.h"

engine::Prefab DamageTextPrefab(std::string name, engine::Vector3 labelOffset) {
  return engine::MakePrefab(std::move(name), [labelOffset](engine::GameObject& root) {
    root.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
    root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    engine::GameObject& label = scene_parts::Child(root, "Label", labelOffset);
    label.AddComponent<engine::Text>().raycastTarget = false;
    // Comes last because its Awake looks for the group and the label added above.
    root.AddComponent<DamageText>();
  });
}
