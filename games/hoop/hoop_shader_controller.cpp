/*
 * Maps a combo level to its main and trail colours and writes them into materials. ChangeColor
 * puts both colours on a single ball material, while the aura methods give one colour each to an
 * outside and an inside material.
 */
#include "games/hoop/hoop_shader_controller.h"

bool HoopShaderController::Colours(EnumCombo type, engine::Color& main, engine::Color& trail) const {
  switch (type) {
    case EnumCombo::LEVEL_0:
    case EnumCombo::LEVEL_1: main = combo1MainColor; trail = combo1TrailColor; return true;
    case EnumCombo::LEVEL_2: main = combo2MainColor; trail = combo2TrailColor; return true;
    case EnumCombo::LEVEL_3: main = combo3MainColor; trail = combo3TrailColor; return true;
    case EnumCombo::LEVEL_4: main = combo4MainColor; trail = combo4TrailColor; return true;
    case EnumCombo::LEVEL_5: main = combo5MainColor; trail = combo5TrailColor; return true;
  }
  // A value outside the listed levels leaves main and trail unwritten, so callers must test the
  // result; both then leave the materials as they were.
  return false;
}

void HoopShaderController::ChangeColor(engine::Material& mBall, EnumCombo type) {
  engine::Color main, trail;
  if (!Colours(type, main, trail)) return;
  mBall.SetColor("colorMain", main);
  mBall.SetColor("colorTrail", trail);
}

void HoopShaderController::ChangeColorSharedNewParticle(engine::Material& mOutside, engine::Material& mInside,
                                                        EnumCombo type) {
  engine::Color main, trail;
  if (!Colours(type, main, trail)) return;
  // The top level swaps its two colours on the aura.
  if (type == EnumCombo::LEVEL_5) std::swap(main, trail);
  mOutside.SetColor("mainColor", main);
  mInside.SetColor("mainColor", trail);
}

// The trail colour goes outside and the main one inside, the same swap as for LEVEL_5.
void HoopShaderController::ChangeToPowerColor(engine::Material& mOutside, engine::Material& mInside) {
  mOutside.SetColor("mainColor", comboPowerTrailColor);
  mInside.SetColor("mainColor", comboPowerMainColor);
}
