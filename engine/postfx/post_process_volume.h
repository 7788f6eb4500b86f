#pragma once
#include "engine/core/component.h"
#include "engine/postfx/post_process_profile.h"

namespace engine {

// A volume whose profile's effects apply with its weight. State only: tests read the weight and the settings.
class PostProcessVolume : public Behaviour {
 public:
  bool isGlobal = true;
  float weight = 1;  // 0..1
  float priority = 0;
  PostProcessProfilePtr profile = PostProcessProfile::Create();

  // An effect's setting times the weight, 0 when the volume is off, the effect missing or disabled.
  template <class T, class Get>
  float Weighted(Get get) const {
    if (!IsActiveAndEnabled() || !profile) return 0;
    T* s = profile->GetSetting<T>();
    if (!s || !s->active || !s->enabled.value) return 0;
    return get(*s) * weight;
  }
  // The chromatic aberration as seen on screen.
  float ChromaticAberrationWeight() const;
};

}  // namespace engine
