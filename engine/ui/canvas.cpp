/*
 * Poses and sizes root canvases for the screen, and finds the canvas that roots or sorts a nested
 * one. The climb up the parents counts enabled canvases alone, so disabling one can turn a canvas
 * below it into a root. RefreshLayout does nothing on a nested canvas. The scale factor it settles
 * on sets both the rectangle's size and, directly or through the camera's view, the transform's
 * scale, so the two have to change together.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_lookup.h"

namespace engine {
namespace {

Canvas* EnabledCanvasAbove(const Transform& t) {
  for (Transform* p = t.Parent(); p; p = p->Parent())
    if (Canvas* c = ui_lookup::FirstEnabled<Canvas>(p->gameObject)) return c;
  return nullptr;
}

}  // namespace

void Canvas::Awake() {
  RectOf(gameObject);
  Rt().System<EventSystem>().Register(*this);
  RefreshLayout();
}

void Canvas::OnEnable() { RefreshLayout(); }

// Zero and negative factors become 1, because RefreshLayout divides by the factor. In the screen
// modes a CanvasScaler on the object replaces this value at the next layout.
void Canvas::SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(transform) == nullptr; }

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* up = EnabledCanvasAbove(c->transform)) c = up;
  return *c;
}

Camera* Canvas::EventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = worldCamera.Get()) return c;
  // Without its camera a screen-camera canvas is laid out as an overlay by RefreshLayout, so its
  // points must be mapped as an overlay's too.
  if (renderMode == RenderMode::ScreenSpaceCamera) return nullptr;
  return Camera::main();
}

int Canvas::SortKey() const {
  const Canvas* sorting = this;
  // A nested canvas sorts with the canvas above unless it overrides.
  while (!sorting->overrideSorting) {
    Canvas* up = EnabledCanvasAbove(sorting->transform);
    if (!up) break;
    sorting = up;
  }
  const Canvas* root = this;
  while (Canvas* up = EnabledCanvasAbove(root->transform)) root = up;
  // The layer comes from the root, even when a nested canvas sorts by itself: order 5 under an
  // overlay gives 1048576 + 5 = 1048581.
  int layer = root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 << 20 : 0;
  return layer + sorting->sortingOrder;
}

void Canvas::RefreshLayout() {
  if (!isRootCanvas()) return;
  RectTransform& r = RectOf(gameObject);
  if (renderMode == RenderMode::WorldSpace) {
    if (placed_) {
      transform.SetLocalPosition(savedPosition_);
      transform.SetLocalRotation(savedRotation_);
      transform.SetLocalScale(savedScale_);
      placed_ = false;
      r.Sync();
    }
    return;
  }
  // Saved on the first placement alone; a later pass would save the pose set below and lose the
  // original.
  if (!placed_) {
    savedPosition_ = transform.LocalPosition();
    savedRotation_ = transform.LocalRotation();
    savedScale_ = transform.LocalScale();
    placed_ = true;
  }
  const Screen& s = Rt().screen;
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  if (auto* scaler = GetComponent<CanvasScaler>()) scaleFactor_ = scaler->ComputeScale(s.width, s.height);
  const float k = scaleFactor_;
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0.5f, 0.5f};
  // At 1920 by 1080 and factor 2 the size is 960 by 540, which the scale of 2 brings back to full
  // screen.
  r.sizeDelta = {w / k, h / k};
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
  if (cam) {
    float worldHeight = cam->orthographic ? 2 * cam->orthographicSize
                                          : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: an orthographic size of 5 shows 10 units, so a canvas 1000 high
    // gets 0.01.
    float unit = worldHeight / (h / k);
    transform.SetPosition(cam->transform.Position() + cam->transform.Forward() * planeDistance);
    transform.SetRotation(cam->transform.Rotation());
    transform.SetLocalScale({unit, unit, unit});
  } else {
    transform.SetPosition({w / 2, h / 2, 0});
    transform.SetRotation(Quaternion::identity());
    transform.SetLocalScale({k, k, k});
  }
  r.Sync();
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceWidth <= 0 || referenceHeight <= 0)
    return scaleFactor > 0 ? scaleFactor : 1;
  // Logs make doubling and halving balance: 1600 by 600 against 800 by 600 gives 1 and 0, and a
  // match of 0.5 yields 2^0.5, about 1.41.
  float logW = std::log2(static_cast<float>(screenWidth) / referenceWidth);
  float logH = std::log2(static_cast<float>(screenHeight) / referenceHeight);
  return std::pow(2.0f, Mathf::Lerp(logW, logH, matchWidthOrHeight));
}

}  // namespace engine
