#include "games/wall_runner/scene_parts.h"

#include "engine/physics2d/rigidbody_2d.h"
#include "games/wall_runner/plov_trigger.h"
#include "games/wall_runner/scene_names.h"
#include "toolkit/scene_parts.h"

namespace wall_parts {

Plov_Trigger& AddTrigger(engine::GameObject& obj, engine::Vector2 size) {
  scene_parts::Box2D(obj, size, true);
  auto& trigger = obj.AddComponent<Plov_Trigger>();
  trigger.interactionLayer = 1 << wall_names::kPlayerLayer;
  return trigger;
}

void AddMovingBody(engine::GameObject& obj) {
  // A static body follows its transform into the world and is never written back, so a track moving under it
  // cannot pull it out of place.
  obj.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
}

}  // namespace wall_parts
