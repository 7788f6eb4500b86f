#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root screen-overlay canvas covers the screen: its RectTransform is the screen size over
// the scale factor and its transform sits at the screen's centre, scaled by the factor, so its elements' world
// positions are screen pixels. A screen-camera canvas is placed planeDistance in front of its camera; a world-space
// canvas stays where its transform puts it. Elements under any enabled canvas take pointer events (no separate
// raycaster component is needed).
class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // For screen-camera and world-space canvases; the main camera when empty.
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  int sortingOrder = 0;
  // A nested canvas sorts on its own only with this set.
  bool overrideSorting = false;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // The camera used to map its elements to the screen: null for overlay.
  Camera* EventCamera() const;
  // The order against other canvases: overlays above camera and world canvases, then sortingOrder.
  int SortKey() const;

  // Places a root canvas for the current screen (the UI system calls it each frame).
  void RefreshLayout();

  void Awake() override;
  void OnEnable() override;

 private:
  float scaleFactor_ = 1;
  // The pose the canvas had before the screen placed it, given back if it turns into a world-space canvas.
  bool placed_ = false;
  Vector3 savedPosition_, savedScale_;
  Quaternion savedRotation_;
};

// Scales a root canvas with the screen: ScaleWithScreenSize matches the reference resolution by width (0) or height
// (1), blended in log space by matchWidthOrHeight.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  float referenceWidth = 800;
  float referenceHeight = 600;
  float matchWidthOrHeight = 0;

  float ComputeScale(int screenWidth, int screenHeight) const;
};

}  // namespace engine
