/*
 * Models playback as numbers: a position in the main clip and a list of seconds left for each
 * one-shot. Enabling or playing registers the source with the audio system, which then calls
 * Advance until the destructor removes it. The playing and paused flags are never both set.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace engine {

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

float AudioSource::EffectiveVolume() const { return mute ? 0.0f : volume_ * AudioListener::Volume(); }

void AudioSource::Register() {
  // A second entry in the system's list would advance the source twice a frame.
  if (registered_) return;
  Rt().System<AudioSystem>().Add(*this);
  registered_ = true;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Rt().log.Warning("Can not play a disabled audio source");
    return;
  }
  if (!clip) return;
  ++playCount_;
  time_ = 0;
  playing_ = true;
  paused_ = false;
  Register();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Rt().log.Warning("Can not play a disabled audio source");
    return;
  }
  if (!oneShot) return;
  ++oneShotCount_;
  lastOneShot_ = oneShot;
  lastOneShotScale_ = volumeScale;
  // A clip of zero length is counted and remembered but not queued, so it never makes the source
  // read as playing.
  if (oneShot->Length() > 0) oneShots_.push_back({oneShot->Length()});
  Register();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (!playing_) return;
  // One-shots are left running, so IsPlaying can stay true after a pause.
  playing_ = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
}

void AudioSource::SetTime(float seconds) {
  const float length = clip ? clip->Length() : 0.0f;
  time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float seconds) {
  // Only the size of the pitch counts: 2 and -2 both move 2 s per real second.
  const float step = seconds * std::fabs(pitch_);
  if (!oneShots_.empty()) {
    for (auto& s : oneShots_) s.remaining -= step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });
  }
  if (!playing_ || !clip) return;
  const float length = clip->Length();
  time_ += step;
  if (time_ < length) return;
  if (loop && length > 0) {
    // The overshoot carries into the next loop: 1.9 s plus a 0.2 s step in a 2 s clip gives 0.1.
    // The length check above keeps a zero divisor out.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;
    time_ = 0;
  }
}

void AudioSource::OnEnable() {
  Register();
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::~AudioSource() {
  if (!registered_) return;
  // The source may outlive the runtime or its audio system, so both are looked up in ways that can
  // return null.
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* system = rt->FindSystem<AudioSystem>()) system->Remove(*this);
  registered_ = false;
}

}  // namespace engine
