/*
 * Places the object under the pointer every frame; without a camera it stays put.
 */
#include "games/soccer/socer_trail_behaviour.h"

#include "engine/input/input.h"

void SocerTrailBehaviour::Update() {
  if (!cam) return;
  engine::Vector3 pointer = engine::Input::Current().MousePosition();
  pointer.z = dist;
  transform.SetPosition(cam->ScreenToWorldPoint(pointer));
}
