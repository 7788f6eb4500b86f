#include "games/wall_runner/plov_camera_conroller.h"

#include "engine/core/runtime.h"

// Compares height over width with the reference once at start; only a taller screen gets the fixed
// camera size 6 and backgrounds scaled to 1.2.
void PLOV_CameraConroller::Start() {
  const engine::Screen& screen = engine::Rt().screen;
  screenCurrentSize = {static_cast<float>(screen.height), static_cast<float>(screen.width)};
  if (screenCurrentSize.y <= 0 || screenDefoultSize.y <= 0) return;
  if (screenCurrentSize.x / screenCurrentSize.y <= screenDefoultSize.x / screenDefoultSize.y) return;
  if (thisCamera) thisCamera->orthographicSize = 6;
  for (auto& t : bg)
    if (t) t->SetLocalScale({1.2f, 1.2f, 1.2f});
}
