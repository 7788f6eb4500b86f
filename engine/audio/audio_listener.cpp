/*
 * Keeps volume and pause in one record fetched from the current runtime, which all the static
 * accessors share.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {
struct ListenerState {
  float volume = 1;
  bool paused = false;
};
ListenerState& State() { return Rt().Statics<ListenerState>(); }
}  // namespace

float AudioListener::Volume() { return State().volume; }
// Clamping on write lets readers multiply by the volume unchecked; 3 is stored as 1.
void AudioListener::SetVolume(float volume) { State().volume = Mathf::Clamp01(volume); }
bool AudioListener::Paused() { return State().paused; }
void AudioListener::SetPaused(bool paused) { State().paused = paused; }

}  // namespace engine
