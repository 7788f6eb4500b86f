#include "engine/render/collider_picking.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/render/camera.h"

namespace engine {
namespace {


// 2D colliders lie in the xy plane: the point where the ray crosses z = 0 (the ray's own xy when it runs along z).
GameObject* Pick2D(const Ray& ray, int layerMask) {
  Vector2 p{ray.origin.x, ray.origin.y};
  if (std::fabs(ray.direction.z) > 1e-6f && (std::fabs(ray.direction.x) > 1e-6f || std::fabs(ray.direction.y) > 1e-6f)) {
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return nullptr;
    Vector3 at = ray.GetPoint(t);
    p = {at.x, at.y};
  }
  Collider2D* c = Physics2D::OverlapPoint(p, layerMask);
  return c ? &c->gameObject : nullptr;
}

GameObject* PickWithPhysics(const Camera& camera, Vector2, const Ray& ray, int layerMask) {
  RaycastHit hit;
  if (Physics::Raycast(ray, hit, camera.farClipPlane - camera.nearClipPlane, layerMask))
    if (Collider* c = hit.collider.Get()) return &c->gameObject;
  return Pick2D(ray, layerMask);
}

template <class F>
void ForEachEnabled(Runtime& rt, const char* where, GameObject& obj, RecycledVector<Ref<Component>>& snapshot, F&& f) {
  // The list may change under a callback; walk a snapshot of live components.
  snapshot.clear();
  for (auto& c : obj.Components())
    if (c->IsAlive()) snapshot.emplace_back(c.get());
  for (auto& r : snapshot)
    if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) {
      try {
        f(*c);
      } catch (...) {
        rt.ReportFailure(where, std::current_exception());
      }
    }
}

}  // namespace

ColliderPicking::ColliderPicking(Runtime& rt) : rt_(rt), input_(rt.System<Input>()), picker_(PickWithPhysics) {
  // The first press in a match would otherwise size these.
  cameras_.reserve(4);
  receivers_.reserve(16);
}

GameObject* ColliderPicking::PickAt(Vector2 screenPoint) const {
  if (!picker_) return nullptr;
  Camera::AllCameras(cameras_);
  // Highest depth first, equal depths in creation order. An insertion sort: stable without the buffer that
  // std::stable_sort takes from the heap, and there are only a few cameras.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j - 1]->depth < cameras_[j]->depth; --j) std::swap(cameras_[j - 1], cameras_[j]);
  for (Camera* cam : cameras_) {
    if (!cam->pixelRect().Contains(screenPoint)) continue;
    int mask = cam->cullingMask & ~(1 << kIgnoreRaycastLayer);
    Ray ray = cam->ScreenPointToRay(screenPoint);
    if (GameObject* hit = picker_(*cam, screenPoint, ray, mask)) return hit;
  }
  return nullptr;
}

void ColliderPicking::AfterUpdate() {
  const bool down = input_.GetMouseButtonDown(0), up = input_.GetMouseButtonUp(0);
  if (!down && !up) return;
  Vector3 m = input_.MousePosition();
  GameObject* over = PickAt({m.x, m.y});
  if (down) {
    pressed_ = over;
    if (over) ForEachEnabled(rt_, "OnMouseDown", *over, receivers_, [](Component& c) { c.OnMouseDown(); });
  }
  if (up) {
    if (GameObject* pressed = pressed_.Get()) {
      ForEachEnabled(rt_, "OnMouseUp", *pressed, receivers_, [](Component& c) { c.OnMouseUp(); });
      if (pressed_.Get() && pressed_.Get() == over) ForEachEnabled(rt_, "OnMouseUpAsButton", *pressed, receivers_, [](Component& c) { c.OnMouseUpAsButton(); });
    }
    pressed_ = nullptr;
  }
}

}  // namespace engine
