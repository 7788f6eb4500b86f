#pragma once
#include "engine/core/component.h"

namespace engine {

// The ear of the scene. Its volume and pause switch are global: they belong to the process, not to a scene or to
// one listener, and stay across scene loads.
class AudioListener : public Behaviour {
 public:
  // 0..1, default 1; values outside are clamped.
  static float Volume();
  static void SetVolume(float volume);
  // While paused no source advances (they still read as playing).
  static bool Paused();
  static void SetPaused(bool paused);
};

}  // namespace engine
