#pragma once
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "games/squad_tactics/wux_cover_effect.h"

// Lights cells with pooled tiles that fade in, and fades them out again.
class WUX_GridEffectDisplayer : public engine::MonoBehaviour {
 public:
  float targetAlpha = 0;
  // Seconds.
  float riseAlphaDuration = 0;
  // The free tiles, in the order they will be used.
  std::vector<engine::Ref<WUX_CoverEffect>> coverEffect;
  std::vector<engine::Ref<WUX_CoverEffect>> usedEffect;

  void Init();
  // A tile fades in at each position, in the colour; a position finds none when the pool is empty (logged).
  void ShowAt(std::span<const engine::Vector3> positions, engine::Color targetColor);
  // The first free tile, now in use; null (logged) when none is left.
  WUX_CoverEffect* GetEfect();
  // Every tile in use fades out and goes back to the end of the free pool.
  void ResetEffects();
};
