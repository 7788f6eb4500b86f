/*
 * Builds scene objects and their components in single calls. Root and Child make the objects; the
 * component builders add to an object they are given, except FlatCamera, which makes its own
 * through Root and MainCamera. Each returns what it made, so that the caller can adjust it
 * further. Sizes come in world units, and UnitSprite turns them into pixels for AddSprite.
 */
#include "toolkit/scene_parts.h"

namespace scene_parts {

engine::GameObject& Root(engine::Scene& scene, std::string_view name, engine::Vector3 position) {
  engine::GameObject& obj = engine::GameObject::Create(scene, name);
  obj.transform.SetPosition(position);
  return obj;
}

engine::GameObject& Child(engine::GameObject& parent, std::string_view name, engine::Vector3 local) {
  engine::GameObject& obj = engine::GameObject::Create(parent.GetScene(), name);
  // Parented first and without keeping the world pose, so that the position set next is measured
  // from the parent.
  obj.transform.SetParent(&parent.transform, false);
  obj.transform.SetLocalPosition(local);
  return obj;
}

engine::Camera& MainCamera(engine::GameObject& obj) {
  obj.tag = "MainCamera";
  return obj.AddComponent<engine::Camera>();
}

engine::Camera& FlatCamera(engine::Scene& scene, std::string name, engine::Vector3 position, float halfHeight) {
  engine::Camera& camera = MainCamera(Root(scene, std::move(name), position));
  camera.orthographic = true;
  // The orthographic size is half the height of the view: 5 shows 10 world units from bottom to
  // top.
  camera.orthographicSize = halfHeight;
  return camera;
}

engine::SpriteRef UnitSprite(std::string picture, engine::Vector2 size) {
  // At 100 pixels a unit, a size of 2 by 0.5 asks for 200 by 50 pixels, which covers 2 by 0.5
  // units when drawn.
  return engine::MakeSprite(std::move(picture), size.x * kPixelsPerUnit, size.y * kPixelsPerUnit, kPixelsPerUnit);
}

engine::SpriteRenderer& AddSprite(engine::GameObject& obj, std::string picture, engine::Vector2 size,
                                  int sortingOrder) {
  auto& sprite = obj.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = UnitSprite(std::move(picture), size);
  sprite.sortingOrder = sortingOrder;
  return sprite;
}

engine::MeshRenderer& Mesh(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre) {
  auto& mesh = obj.AddComponent<engine::MeshRenderer>();
  // Bounds takes the centre before the size, the reverse of this function's own parameters.
  mesh.localBounds = engine::Bounds(centre, size);
  return mesh;
}

engine::BoxCollider& Box(engine::GameObject& obj, engine::Vector3 size, bool trigger, engine::Vector3 centre) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetCenter(centre);
  box.SetIsTrigger(trigger);
  return box;
}

engine::BoxCollider2D& Box2D(engine::GameObject& obj, engine::Vector2 size, bool trigger) {
  auto& box = obj.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

}  // namespace scene_parts
