#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "games/hoop/hoop_pay_table.h"

// The colours of each combo level, for balls, trails and auras.
class HoopShaderController : public MonoSingleton<HoopShaderController> {
 public:
  engine::Color combo1MainColor, combo1TrailColor, combo2MainColor, combo2TrailColor, combo3MainColor,
      combo3TrailColor, combo4MainColor, combo4TrailColor, combo5MainColor, combo5TrailColor, comboPowerMainColor,
      comboPowerTrailColor;

  void ChangeColor(engine::Material& mBall, EnumCombo type);
  void ChangeColorSharedNewParticle(engine::Material& mOutside, engine::Material& mInside, EnumCombo type);
  void ChangeToPowerColor(engine::Material& mOutside, engine::Material& mInside);

 private:
  // Main and trail colours of a level; false above LEVEL_5.
  bool Colours(EnumCombo type, engine::Color& main, engine::Color& trail) const;
};
