/*
 * Shifts its object along world x by speed times frame time, while WorldRuns() holds.
 */
#include "games/swimmer/parallax_left.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "games/swimmer/world_runs.h"

void ParallaxLeft::Update() {
  if (!WorldRuns()) return;
  transform.Translate({-speed * engine::Rt().time.DeltaTime(), 0, 0}, engine::Transform::Space::World);
}
