/*
 * Advances a looping clock and writes the curve's value at that point as a blend shape weight from
 * 0 to 100.
 */
#include "games/dino_runner/dino_lava_animation_effect.h"

#include <algorithm>

#include "engine/core/runtime.h"

void DINO_LavaAnimationEffect::DoUpdate() {
  const engine::Time& clock = engine::Rt().time;
  time += useIndependentTimeScale ? clock.UnscaledDeltaTime() : clock.DeltaTime();
  const float p = duration != 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 0.0f;
  if (engine::SkinnedMeshRenderer* mesh = meshRenderer.Get())
    mesh->SetBlendShapeWeight(blendShapeIndex, std::clamp(effectCurve.Evaluate(p), 0.0f, 1.0f) * 100);
  // Keeps the excess: 2.1 s of a 2 s loop continues at 0.1.
  if (time > duration) time -= duration;
}
