/*
 * Moves the strip left each frame and wraps its x position.
 */
#include "games/swimmer/parallax_infinite_left.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

void ParallaxInfiniteLeft::Start() {
  const engine::Vector3 p = transform.Position();
  startPosition = {p.x, p.y};
}

void ParallaxInfiniteLeft::Update() {
  engine::Vector3 p = transform.Position();
  p.x -= std::min(speed * engine::Rt().time.DeltaTime(), kMaxStep);
  // Adding the width keeps the overshoot: with offset 20, -20.3 becomes -0.3.
  if (p.x < -offset) p.x += offset;
  transform.SetPosition(p);
}
