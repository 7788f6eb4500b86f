/*
 * Reads a randomly picked curve at the paired planet's timeElasped, so bob and drift reverse
 * together.
 */
#include "games/jumper/jump_parallax_planet_vertical.h"

#include "engine/core/runtime.h"
#include "games/jumper/jump_parallax_planet.h"

void JumpParallaxPlanetVertical::Start() {
  // An empty list switches the bob off before an index is drawn from it.
  isActive = !listAnimCurves.empty();
  if (!isActive) return;
  currentCurve = listAnimCurves[static_cast<size_t>(engine::Rt().random.Range(0, static_cast<int>(listAnimCurves.size())))];
  startHeight_ = transform.LocalPosition().y;
  isReady = true;
}

void JumpParallaxPlanetVertical::Update() {
  if (!isActive || !isReady || !pPlanet) return;
  engine::Vector3 at = transform.LocalPosition();
  at.y = currentCurve.Evaluate(pPlanet->timeElasped);
  transform.SetLocalPosition(at);
}
