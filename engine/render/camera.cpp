/*
 * Converts points between world, camera, viewport and screen space, and keeps each runtime's list
 * of enabled cameras. World to screen passes through camera space and then the viewport; the way
 * back undoes the same steps in reverse. Both directions take the viewport from pixelRect and the
 * width from aspect, so a change to one direction needs its match in the other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/render/collider_picking.h"

namespace engine {
namespace {

// Enabled cameras of one runtime, in enable order.
struct CameraRegistry {
  std::vector<Ref<Camera>> enabled;
};

CameraRegistry& Registry() { return Rt().Statics<CameraRegistry>(); }

float TanHalfFov(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad); }

}  // namespace

void Camera::Awake() { Rt().System<ColliderPicking>(); }

void Camera::OnEnable() {
  auto& list = Registry().enabled;
  // Removing this camera before appending keeps it listed once and puts a re-enabled camera last.
  // Dead references go in the same pass.
  std::erase_if(list, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
  list.push_back(this);
}

void Camera::OnDisable() {
  // The registry lives in the runtime, so with no current runtime there is no list to edit.
  if (!Runtime::CurrentOrNull()) return;
  std::erase_if(Registry().enabled, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

Camera* Camera::main() {
  if (!Runtime::CurrentOrNull()) return nullptr;
  for (const Ref<Camera>& r : Registry().enabled)
    if (Camera* c = r.Get(); c && c->IsActiveAndEnabled() && c->gameObject.CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  AllCameras(out);
  return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.clear();
  if (!Runtime::CurrentOrNull()) return;
  for (const Ref<Camera>& r : Registry().enabled)
    if (Camera* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
}

Rect Camera::pixelRect() const {
  const Screen& s = Rt().screen;
  // The edges are clamped, not the width: x = -0.25 with width 1 gives edges 0 and 0.75, so the
  // viewport is cut at the screen's border rather than shifted.
  float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  return Quaternion::Inverse(transform.Rotation()) * (world - transform.Position());
}

Vector3 Camera::CameraToWorldPoint(Vector3 local) const { return transform.Position() + transform.Rotation() * local; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 p = WorldToCameraPoint(world);
  float halfH, halfW;
  if (orthographic) {
    halfH = orthographicSize;
  } else {
    // A point level with the camera would divide by zero below. Negative z keeps its sign, so a
    // point behind the camera comes out mirrored; callers tell it apart by the returned z.
    float z = std::fabs(p.z) < 1e-7f ? 1e-7f : p.z;
    halfH = z * TanHalfFov(*this);
  }
  halfW = halfH * aspect();
  // The centre maps to 0.5. With an orthographic size of 5, p.y = 2.5 gives 0.5 + 0.5 * 2.5 / 5 =
  // 0.75.
  return {0.5f + 0.5f * p.x / halfW, 0.5f + 0.5f * p.y / halfH, p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // For a pinhole the view shrinks to nothing at z = 0, so every viewport point there maps to the
  // camera's position.
  float halfH = orthographic ? orthographicSize : v.z * TanHalfFov(*this);
  float halfW = halfH * aspect();
  return CameraToWorldPoint({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, v.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The caller's z is replaced by the near plane distance, so it has no effect on the ray.
  Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform.Rotation() * Vector3::forward());
  // Needs a non-zero nearClipPlane: at 0 both points coincide and leave no direction.
  return Ray(onNear, onNear - transform.Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
