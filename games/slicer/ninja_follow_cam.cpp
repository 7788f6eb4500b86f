/*
 * Projects a world position to the screen once per call, so the mark does not track the food
 * afterwards. Without a camera it stays where it was but still turns.
 */
#include "games/slicer/ninja_follow_cam.h"

#include "engine/math/quaternion.h"
#include "games/slicer/ninja_swipe_controller.h"

void NinjaFollowCam::SetImagePos(engine::Vector3 position) {
  posFood = position;
  cam = engine::Camera::main();
  if (cam) transform.SetPosition(cam->WorldToScreenPoint(position));
  const NinjaSwipeController* swipe = NinjaSwipeController::Instance();
  transform.SetRotation(engine::Quaternion::Euler(0, 0, swipe ? swipe->angle : 0));
}
