/*
 * Each frame moves its own transform part of the way to the runner, then, if asked, turns the
 * separate camera transform toward that same point.
 */
#include "games/dino_runner/dino_camera_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_steering.h"

void DINO_CameraController::DoUpdate() {
  DINO_PlayerController* runner = DINO_SceeneController::Instance()->PlayerController();
  if (!runner) return;
  const engine::Vector3 target = runner->transform.Position();
  // The clamp prevents overshoot: at strength 5, a 0.5 s frame gives 2.5, cut to 1, which lands
  // exactly on the runner.
  const float share = std::clamp(engine::Rt().time.DeltaTime() * followLerpStrenght, 0.0f, 1.0f);
  const engine::Vector3 p = transform.Position();
  transform.SetPosition(p + (target - p) * share);
  engine::Transform* camera = mainCamera.Get();
  engine::Quaternion look;
  if (useLookAt && camera && dino_steering::TryLookRotation(target - camera->Position(), look))
    camera->SetRotation(look * offcetRotation);
}
