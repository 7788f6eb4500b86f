#pragma once
#include <memory>

#include "toolkit/mono_singleton.h"
#include "engine/curve/animation_curve.h"
#include "engine/postfx/post_process_volume.h"
#include "engine/tween/tween.h"

struct ChromaticAberrationPreset {
  float strenght = 0;
  float duration = 0;
  engine::AnimationCurve curve;
};
using ChromaticAberrationPresetPtr = std::shared_ptr<const ChromaticAberrationPreset>;

// Pulses the chromatic aberration of the volume on its object: from the preset's strength back to the resting
// intensity. A pulse started during another first finishes the running one, so the rest value is never lost.
class ChromaticAberrationController : public MonoSingleton<ChromaticAberrationController> {
 public:
  engine::Ref<engine::PostProcessVolume> volume;

  void Start() override;
  void Play(const ChromaticAberrationPresetPtr& preset);
  // The editor step: the volume on the same object.
  void Validate();

  engine::ChromaticAberration* Setting() const { return chromaticAberration; }

 private:
  engine::ChromaticAberration* chromaticAberration = nullptr;
  engine::PostProcessProfilePtr profile;
  engine::Tween chromaticAberrationTween;
};
