/*
 * The follow step moves this object's own transform towards the hero, while offset and size are
 * written to the referenced camera. The getters read the live camera and fall back to this
 * object's position or configured values when there is none.
 */
#include "games/arena_shooter/qex_camera_controller.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"

engine::Vector3 QEX_CameraController::worldCameraPosition() const {
  const engine::Camera* camera = mainCamera.Get();
  return camera ? camera->transform.Position() : transform.Position();
}

float QEX_CameraController::Size() const {
  const engine::Camera* camera = mainCamera.Get();
  return camera ? camera->orthographicSize : cameraSize;
}

engine::Vector3 QEX_CameraController::CurrentOffcet() const {
  const engine::Camera* camera = mainCamera.Get();
  return camera ? camera->transform.LocalPosition() : Offcet;
}

void QEX_CameraController::UpdateCameraPosition() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  if (!hero) return;
  // With a fixed step of 0.02 and a strength of 5 the share is 0.1, so each step closes a tenth of
  // the remaining gap. The clamp to 1 stops a large product from carrying the rig past the hero.
  const float share = engine::Mathf::Clamp01(engine::Rt().time.FixedDeltaTime() * lerpStrenght);
  const engine::Vector3 from = transform.Position();
  transform.SetPosition(from + (hero->transform.Position() - from) * share);
}

void QEX_CameraController::SetSize(float res) {
  if (engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = res;
}

// Only z comes from the argument; x and y return to the configured offset, whatever the camera's
// current local position is.
void QEX_CameraController::SetZOffcet(float res) {
  if (engine::Camera* camera = mainCamera.Get()) camera->transform.SetLocalPosition({Offcet.x, Offcet.y, res});
}

void QEX_CameraController::Validate() {
  engine::Camera* camera = mainCamera.Get();
  if (!camera) return;
  camera->transform.SetLocalPosition(Offcet);
  camera->orthographicSize = cameraSize;
}
