/*
 * Makes named child objects in their parent's scene and fits objects with box colliders and drawn
 * bounds. Each builder hands back what it made, so that a caller can go on setting it up.
 */
#include "games/ape_runner/scene_parts.h"

namespace ape_parts {

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector3 local) {
  engine::GameObject& obj = engine::GameObject::Create(parent.GetScene(), std::move(name));
  // Parented without keeping a world pose, so the offset set next counts from the parent.
  obj.transform.SetParent(&parent.transform, false);
  obj.transform.SetLocalPosition(local);
  return obj;
}

engine::BoxCollider& Box(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre, bool trigger) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetCenter(centre);
  box.SetIsTrigger(trigger);
  return box;
}

engine::MeshRenderer& Mesh(engine::GameObject& obj, engine::Vector3 size, engine::Vector3 centre) {
  auto& mesh = obj.AddComponent<engine::MeshRenderer>();
  mesh.localBounds = engine::Bounds(centre, size);
  return mesh;
}

}  // namespace ape_parts
