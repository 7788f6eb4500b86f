/*
 * Projects the pointer into the world each frame; without a camera the trail stays where it is.
 */
#include "games/slicer/ninja_trail_behaviour.h"

#include "engine/input/input.h"

void NinjaTrailBehaviour::Update() {
  if (!cam) return;
  engine::Vector3 pointer = engine::Input::Current().MousePosition();
  // ScreenToWorldPoint takes z as the distance from the camera.
  pointer.z = kDepth;
  transform.SetPosition(cam->ScreenToWorldPoint(pointer));
}
