/*
 * Init puts the lava straight on its target; DoUpdate then closes part of the remaining distance
 * each frame. Both use GetTargetPoint, which takes z from the boss lane point when there is one.
 */
#include "games/dino_runner/dino_lava_moving.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_target_point_controller.h"

engine::Vector3 DINO_LavaMoving::GetTargetPoint() const {
  engine::Vector3 target = transform.Position();
  DINO_TargetPointController* points = DINO_SceeneController::Instance()->TargetPointController();
  if (DINO_NonControllableTargetMovePoint* boss = points ? points->BossMovePoint() : nullptr)
    target.z = boss->transform.Position().z;
  return target + offcet;
}

void DINO_LavaMoving::Init() { transform.SetPosition(GetTargetPoint()); }

void DINO_LavaMoving::DoUpdate() {
  const engine::Vector3 p = transform.Position();
  // At strength 5 a 0.02 s frame covers a tenth of the distance, and the cap at 1 prevents
  // overshoot.
  const float share = std::clamp(engine::Rt().time.DeltaTime() * lerpStrength, 0.0f, 1.0f);
  transform.SetPosition(p + (GetTargetPoint() - p) * share);
}
