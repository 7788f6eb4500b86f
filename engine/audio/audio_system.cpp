/*
 * Advances registered sources by unscaled frame time; removal blanks a slot, and the next frame
 * start closes the gaps.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSystem::Add(AudioSource& s) { sources_.push_back(&s); }

void AudioSystem::Remove(AudioSource& s) {
  for (auto& p : sources_)
    if (p == &s) {
      p = nullptr;
      dirty_ = true;
    }
}

int AudioSystem::SourceCount() const {
  // Blanked slots stay in the list until the next BeginFrame, so its size would count too many.
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), [](AudioSource* s) { return s; }));
}

void AudioSystem::BeginFrame() {
  // Done before the pause check, so blanked slots are cleared even while sound is paused.
  if (dirty_) {
    std::erase(sources_, nullptr);
    dirty_ = false;
  }
  if (AudioListener::Paused()) return;
  const float dt = rt_.time.UnscaledDeltaTime();
  for (size_t i = 0; i < sources_.size(); ++i)
    if (AudioSource* s = sources_[i]; s && s->IsAlive()) s->Advance(dt);
}

}  // namespace engine
