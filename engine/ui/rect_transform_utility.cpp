/*
 * Maps between screen pixels and UI rectangles by casting a ray onto the rectangle's plane. The
 * local-point and containment checks build on the world-point one, which first syncs the element
 * and its ancestors so that pending anchor changes reach their transforms. A null camera means
 * that world x and y are already pixels.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_lookup.h"

namespace engine::RectTransformUtility {
namespace {

Ray ScreenRay(Vector2 p, const Camera* camera) {
  if (camera) return camera->ScreenPointToRay(p);
  // Starts far in front of the canvas, so elements with a moderate z still lie ahead of the ray.
  return Ray({p.x, p.y, -100000.0f}, Vector3::forward());
}

// The rectangle and those above it, so its world pose is current.
void SyncChain(const RectTransform& rect) {
  // Sync reads the parent's size from anchors, not from its transform, so going from child to root
  // is fine.
  for (const Transform* t = &rect.transform; t; t = t->Parent())
    if (auto* r = t->gameObject.GetComponent<RectTransform>()) r->Sync();
}

}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
  SyncChain(rect);
  Ray ray = ScreenRay(screenPoint, camera);
  Vector3 n = rect.transform.Forward();
  Vector3 o = rect.transform.Position();
  float denom = Vector3::Dot(ray.direction, n);
  // The ray runs parallel to the plane and has no single crossing point; worldPoint is left
  // untouched.
  if (std::fabs(denom) < 1e-7f) return false;
  float t = Vector3::Dot(o - ray.origin, n) / denom;
  // The plane lies behind the ray's origin.
  if (t < 0) return false;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
  Vector3 w;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, w)) return false;
  Vector3 l = rect.transform.InverseTransformPoint(w);
  localPoint = {l.x, l.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  // Scaled to nothing it covers no point (undoing the scale would put every point on its pivot).
  const Vector3 scale = rect.transform.LossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vector2 l;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, l)) return false;
  Rect r = rect.rect();
  // The edges count as inside.
  return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  Vector3 s = camera->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

Vector2 ScreenCenterOf(const RectTransform& rect) {
  SyncChain(rect);
  const Camera* camera = nullptr;
  for (const Transform* t = &rect.transform; t; t = t->Parent())
    if (Canvas* c = ui_lookup::FirstEnabled<Canvas>(t->gameObject)) {
      c->rootCanvas().RefreshLayout();
      camera = c->rootCanvas().EventCamera();
      break;
    }
  // Synced again after RefreshLayout, so the centre is read from the layout the refresh leaves.
  SyncChain(rect);
  Rect r = rect.rect();
  // The rectangle's centre is relative to the pivot, so an off-centre pivot still gives the true
  // middle.
  return WorldToScreenPoint(camera, rect.transform.TransformPoint({r.center().x, r.center().y, 0}));
}

}  // namespace engine::RectTransformUtility
