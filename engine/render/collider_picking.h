#pragma once
#include <functional>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"

namespace engine {

class Camera;
class GameObject;
class Input;

// Delivers OnMouseDown, OnMouseUp and OnMouseUpAsButton to the enabled components of the collider object under
// mouse button 0 (which the first finger drives), as seen through the enabled cameras, highest depth first.
//
// Runs after Update (AfterUpdate), from the frame's input state. The press goes to the object hit when the button
// goes down; the release goes to that same object, and "as button" only when the pointer is still over it. UI
// elements do not block it. Objects on layer 2 ("Ignore Raycast") are never picked.
//
// Cameras create it when they wake, so a scene with a camera picks without further set-up.
class ColliderPicking : public RuntimeSystem {
 public:
  // The object under a screen point seen through a camera, or null; layerMask holds the camera's culling mask
  // without layer 2. The default asks the 3D world for the nearest collider along the ray, then the 2D world for the
  // collider where the ray crosses z = 0 (triggers count as the physics settings say).
  using Picker = std::function<GameObject*(const Camera& camera, Vector2 screenPoint, const Ray& ray, int layerMask)>;

  explicit ColliderPicking(Runtime& rt);

  void SetPicker(Picker picker) { picker_ = std::move(picker); }
  // What the picker sees at a screen point now, through the cameras.
  GameObject* PickAt(Vector2 screenPoint) const;

  void AfterUpdate() override;

 private:
  Runtime& rt_;
  Input& input_;
  Picker picker_;
  Ref<GameObject> pressed_;
  // Reused between presses so that picking allocates nothing once warm.
  mutable std::vector<Camera*> cameras_;
  RecycledVector<Ref<Component>> receivers_;
};

}  // namespace engine
