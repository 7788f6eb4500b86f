/*
 * Drives two shader values of the hoop's material along a curve for maxTime. LauchHoop rewinds
 * currentTime before it starts the coroutine, which advances it each frame.
 */
#include "games/hoop/hoop_shader_script.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"

void HoopShaderScript::LauchHoop() {
  currentTime = 0;
  StartCoroutine(MoveHoopShader());
}

engine::Routine HoopShaderScript::MoveHoopShader() {
  auto* renderer = GetComponent<engine::Renderer>();
  auto material = renderer ? renderer->sharedMaterial() : nullptr;
  if (material) {
    material->SetFloat("noiseScale", maxNoise);
    material->SetFloat("timeScale", timeScale);
  }
  while (currentTime <= maxTime) {
    // The curve is read over 0 to 1: with maxTime 1.75, a currentTime of 0.875 samples it at 0.5.
    const float v = mCurve.Evaluate(currentTime / maxTime);
    if (material) {
      material->SetFloat("noiseScale", v * maxNoise);
      material->SetFloat("timeScale", v * timeScale);
    }
    currentTime += engine::Rt().time.DeltaTime();
    co_await engine::WaitForEndOfFrame();
  }
  co_await engine::NextFrame();
}
