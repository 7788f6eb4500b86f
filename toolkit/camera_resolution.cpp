/*
 * Compares the screen's aspect with the target and shrinks the camera's viewport to a centred part
 * of the screen.
 */
#include "toolkit/camera_resolution.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

void CameraResolution::Start() {
  if (!gameCamera) gameCamera = GetComponent<engine::Camera>();
  engine::Camera* cam = gameCamera.Get();
  const auto& screen = engine::Rt().screen;
  if (!cam || targetaspect <= 0 || screen.height <= 0) {
    engine::Debug::LogError("CameraResolution: no camera or no target aspect on '" + gameObject.name + "'");
    return;
  }
  // A 1080x2400 screen against 9:16 gives 0.45 / 0.5625 = 0.8: the view takes 80% of the height,
  // with 10% left free above and below.
  const float a = (static_cast<float>(screen.width) / static_cast<float>(screen.height)) / targetaspect;
  if (a < 1)
    cam->rect = {0, (1 - a) / 2, 1, a};
  else
    cam->rect = {(1 - 1 / a) / 2, 0, 1 / a, 1};
}
