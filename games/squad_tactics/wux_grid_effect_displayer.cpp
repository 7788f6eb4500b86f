/*
 * Lights positions with tiles that pass between a free list and a used list. ShowAt takes tiles
 * from the front of the free list and ResetEffects returns them to its end, so the tiles released
 * last, which may still be fading, are reused last.
 */
#include "games/squad_tactics/wux_grid_effect_displayer.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

void WUX_GridEffectDisplayer::Init() {
  for (auto& ref : coverEffect)
    if (WUX_CoverEffect* effect = ref.Get()) effect->SetupAlpha(0);
  usedEffect.clear();
}

void WUX_GridEffectDisplayer::ShowAt(std::span<const engine::Vector3> positions, engine::Color targetColor) {
  for (const engine::Vector3& position : positions) {
    WUX_CoverEffect* effect = GetEfect();
    if (!effect) continue;
    effect->transform.SetPosition(position);
    effect->SetupEffect(targetAlpha, riseAlphaDuration);
    effect->SetupColor(targetColor);
  }
}

WUX_CoverEffect* WUX_GridEffectDisplayer::GetEfect() {
  // Dead references met on the way to a live tile leave the pool for good.
  while (!coverEffect.empty()) {
    engine::Ref<WUX_CoverEffect> first = coverEffect.front();
    coverEffect.erase(coverEffect.begin());
    if (WUX_CoverEffect* effect = first.Get()) {
      usedEffect.push_back(first);
      return effect;
    }
  }
  engine::Debug::LogError("WUX - Effect is zero");
  return nullptr;
}

void WUX_GridEffectDisplayer::ResetEffects() {
  for (auto& ref : usedEffect)
    if (WUX_CoverEffect* effect = ref.Get()) {
      effect->SetupEffect(0, riseAlphaDuration);
      coverEffect.push_back(ref);
    }
  // Without this, a second reset would put the same tiles into the pool twice.
  usedEffect.clear();
}
