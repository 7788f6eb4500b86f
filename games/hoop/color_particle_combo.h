#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/min_max_gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "games/hoop/hoop_pay_table.h"

// A ball's aura: two particle systems coloured by the combo level (or the power).
class ColorParticleCombo : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::ParticleSystem> outside, inside;
  // The two systems' own materials (particle renderers here carry no material of their own).
  engine::MaterialRef outsideMaterial, insideMaterial;
  engine::MinMaxGradient combo1Outside, combo1Inside, combo2Outside, combo2Inside, combo3Outside, combo3Inside,
      combo4Outside, combo4Inside, combo5Outside, combo5Inside;

  void ChangeComboColor(EnumCombo type, float defaultAlpha);
  void ChangePowerColor(float defaultAlpha);
  void ChangeAlpha(float value);
};
