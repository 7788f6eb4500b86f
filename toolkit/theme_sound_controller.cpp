/*
 * Helpers behind the music class template; each resolves its references at the moment of the call
 * and skips empty ones, so a game may leave sources unset.
 */
#include "toolkit/theme_sound_controller.h"

namespace theme_sound {

void Play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

void StopPlaying(const std::vector<engine::Ref<engine::AudioSource>>& sources) {
  for (const auto& source : sources)
    if (engine::AudioSource* s = source.Get(); s && s->IsPlaying()) s->Stop();
}

void SetPitch(const engine::Ref<engine::AudioSource>& source, float pitch) {
  if (engine::AudioSource* s = source.Get()) s->SetPitch(pitch);
}

}  // namespace theme_sound
