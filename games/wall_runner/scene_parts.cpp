#include "games/wall_runner/scene_parts.h"

#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/wall_runner/plov_trigger.h"
#include "games/wall_runner/scene_names.h"

namespace wall_parts {

namespace {
constexpr float kPixelsPerUnit = 100;
}

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector3 local) {
  engine::GameObject& obj = engine::GameObject::Create(parent.GetScene(), std::move(name));
  obj.transform.SetParent(&parent.transform, false);
  obj.transform.SetLocalPosition(local);
  return obj;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& obj, const std::string& picture, engine::Vector2 size,
                                  int sortingOrder) {
  auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = engine::MakeSprite(picture, size.x * kPixelsPerUnit, size.y * kPixelsPerUnit, kPixelsPerUnit);
  sprite.sortingOrder = sortingOrder;
  return sprite;
}

Plov_Trigger& AddTrigger(engine::GameObject& obj, engine::Vector2 size) {
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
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
