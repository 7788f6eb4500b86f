/*
 * Copies the swipe angle into angleX each frame; with no swipe controller the last value stays in
 * use.
 */
#include "games/slicer/ninja_particle_rotation_debug.h"

#include "engine/math/quaternion.h"
#include "games/slicer/ninja_swipe_controller.h"

void NinjaParticleRotationDebug::Update() {
  if (const NinjaSwipeController* swipe = NinjaSwipeController::Instance()) angleX = swipe->angle;
  transform.SetRotation(engine::Quaternion::Euler(angleX, angleY, angleZ));
}
