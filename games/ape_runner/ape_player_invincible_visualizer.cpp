/*
 * Makes the ape's renderers glow for a set time. Flash enables them and runs the first step,
 * Update runs one step in each later frame, and FlashStep writes theta to the materials until
 * timeLeft is used up, then disables the renderers. lastStepFrame keeps Update from stepping again
 * in the frame of the Flash call.
 */
#include "games/ape_runner/ape_player_invincible_visualizer.h"

#include "engine/core/runtime.h"
#include "games/ape_runner/ape_constants.h"

namespace Vinebrook {

void ApePlayerInvincibleVisualizer::Start() { EnableEmission(false); }

void ApePlayerInvincibleVisualizer::EnableEmission(bool value) {
  for (auto& ref : renderers) {
    engine::Renderer* r = ref.Get();
    if (!r) continue;
    r->SetEnabled(value);
    if (value)
      r->material().EnableKeyword(MaterialKeywords::Emission);
    else
      r->material().DisableKeyword(MaterialKeywords::Emission);
  }
}

void ApePlayerInvincibleVisualizer::Flash(float flashTime) {
  EnableEmission(true);
  theta = 0;
  timeLeft = flashTime;
  flashRoutine = true;
  // Its first step runs at once, as a started routine's would.
  flashRoutine = FlashStep();
}

bool ApePlayerInvincibleVisualizer::FlashStep() {
  engine::Runtime& rt = engine::Rt();
  lastStepFrame = rt.time.FrameCount();
  // The negated test also ends the flash when the time is NaN.
  if (!(timeLeft > 0)) {
    EnableEmission(false);
    return false;
  }
  const float dt = rt.time.DeltaTime();
  timeLeft -= dt;
  if (theta > 1) theta = 0;
  // Theta climbs from 0 to just past 1 and restarts; at a flashSpeed of 2 that takes about half a
  // second, and about a tenth in the last second.
  theta += dt * (timeLeft < 1 ? flashSpeed * 5 : flashSpeed);
  for (auto& ref : renderers)
    if (engine::Renderer* r = ref.Get()) r->material().SetFloat(MaterialProperties::Emission, theta);
  return true;
}

void ApePlayerInvincibleVisualizer::Update() {
  if (!flashRoutine || lastStepFrame == engine::Rt().time.FrameCount()) return;
  flashRoutine = FlashStep();
}

}  // namespace Vinebrook
