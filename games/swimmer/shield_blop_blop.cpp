/*
 * Stretches the bubble by reading two scale curves at a looping clock, leaving z as it is.
 */
#include "games/swimmer/shield_blop_blop.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

void ShieldBlopBlop::Update() {
  timeElapsed += engine::Rt().time.DeltaTime();
  // Wraps before the curves are read.
  if (timeElapsed >= maxTime) timeElapsed = 0;
  const engine::Vector3 scale = transform.LocalScale();
  transform.SetLocalScale({acBlopHorizontal.Evaluate(timeElapsed), acBlopVertical.Evaluate(timeElapsed), scale.z});
}
