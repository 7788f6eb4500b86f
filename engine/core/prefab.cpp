/*
 * Builds an object from a prefab inside a runtime batch: create it, let the prefab fill it, parent
 * it, then place it. Both Instantiate forms end in Build, where a null position or rotation leaves
 * what the earlier steps gave.
 */
#include "engine/core/prefab.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

GameObject& Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  // Checked before BeginBatch, so a null prefab leaves no batch open.
  if (!prefab) throw NullReference();
  Runtime& rt = Rt();
  Scene& scene = parent ? parent->gameObject.GetScene() : rt.scenes.GetActiveScene();
  rt.BeginBatch();
  GameObject* root = nullptr;
  try {
    root = &GameObject::Create(scene, prefab->Name());
    prefab->Build(*root);
    if (parent) root->transform.SetParent(parent, false);
    // Set after parenting, so the reparenting can't disturb the requested placement.
    if (position) root->transform.SetPosition(*position);
    if (rotation) root->transform.SetRotation(*rotation);
  } catch (...) {
    // Keeps BeginBatch and EndBatch paired when the prefab's build throws.
    rt.EndBatch();
    throw;
  }
  rt.EndBatch();
  return *root;
}

}  // namespace

GameObject& Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
