/*
 * Tints the two halves of a ball's aura through the HoopShaderController and sets their opacity,
 * which the balls' fades also drive through ChangeAlpha.
 */
#include "games/hoop/color_particle_combo.h"

#include "games/hoop/hoop_shader_controller.h"

void ColorParticleCombo::ChangeComboColor(EnumCombo type, float defaultAlpha) {
  // Levels outside 1 to 5 or a missing material leave both colour and alpha as they were.
  if (type == EnumCombo::LEVEL_0 || static_cast<int>(type) > 5 || !outsideMaterial || !insideMaterial) return;
  if (auto* shader = HoopShaderController::Instance())
    shader->ChangeColorSharedNewParticle(*outsideMaterial, *insideMaterial, type);
  ChangeAlpha(defaultAlpha);
}

void ColorParticleCombo::ChangePowerColor(float defaultAlpha) {
  if (!outsideMaterial || !insideMaterial) return;
  if (auto* shader = HoopShaderController::Instance()) shader->ChangeToPowerColor(*outsideMaterial, *insideMaterial);
  ChangeAlpha(defaultAlpha);
}

// Each material is checked alone, so one half can fade without the other.
void ColorParticleCombo::ChangeAlpha(float value) {
  if (outsideMaterial) outsideMaterial->SetFloat("alpha", value);
  if (insideMaterial) insideMaterial->SetFloat("alpha", value);
}
