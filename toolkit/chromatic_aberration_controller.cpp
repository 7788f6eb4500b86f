/*
 * Start takes the setting from the volume's profile; Play jumps its intensity to the preset's
 * value and tweens it back. Until Start has found the setting, Play does nothing.
 */
#include "toolkit/chromatic_aberration_controller.h"

#include "engine/tween/tweens.h"

void ChromaticAberrationController::Validate() { volume = GetComponent<engine::PostProcessVolume>(); }

void ChromaticAberrationController::Start() {
  if (!volume) Validate();
  engine::PostProcessVolume* v = volume.Get();
  if (!v || !v->profile) return;
  // The profile is shared with the volume; holding it keeps the setting alive for the tween.
  profile = v->profile;
  profile->TryGetSettings(chromaticAberration);
}

void ChromaticAberrationController::Play(const ChromaticAberrationPresetPtr& preset) {
  if (!preset || !chromaticAberration) return;
  // Completing the old tween brings the intensity back before it is read as the rest value below.
  // A plain kill would leave a half-faded value there, and that would become the new rest.
  chromaticAberrationTween.Kill(true);
  engine::ChromaticAberration* setting = chromaticAberration;
  const float rest = setting->intensity.value;
  setting->intensity.value = preset->strenght;
  chromaticAberrationTween =
      engine::Tweens::To([setting] { return setting->intensity.value; },
                         [setting](float v) { setting->intensity.value = v; }, rest, preset->duration)
          .SetEase(preset->curve)
          .SetTarget(*this);
}
