#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A view into the scene: pose from its transform (looking along its forward, +z), a pinhole or orthographic
// projection, and a viewport rectangle on the screen. Screen points are pixels with the origin at the bottom left;
// their z is the distance in front of the camera along its forward. Scale of the camera's transform is ignored.
class Camera : public Behaviour {
 public:
  bool orthographic = false;
  // Half the view's height in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Normalised viewport on the screen.
  Rect rect{0, 0, 1, 1};
  float depth = 0;
  int cullingMask = -1;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  // The same into a list the caller keeps.
  static void AllCameras(std::vector<Camera*>& out);

  // The viewport on the screen in pixels.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  // Width over height of the viewport (1 for an empty viewport).
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point: diverging rays for a pinhole, parallel ones along forward otherwise.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0}); }
  Ray ViewportPointToRay(Vector3 viewport) const;

  // Camera space: x right, y up, z forward, origin at the camera.
  Vector3 WorldToCameraPoint(Vector3 world) const;
  Vector3 CameraToWorldPoint(Vector3 local) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
