#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"

namespace engine {

// A playing sound's state. Time advances with real (unscaled) frame time times the pitch, whatever the time scale;
// a source that does not loop stops at the clip's end. Enabling a source with playOnAwake plays it; disabling
// stops it. Playing a disabled source, or one without a clip, does nothing (the first is logged).
class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float dopplerLevel = 1;
  float spatialBlend = 0;

  // 0..1, clamped.
  float Volume() const { return volume_; }
  void SetVolume(float v);
  float Pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }
  // What is heard: volume times the listener volume, 0 when muted.
  float EffectiveVolume() const;

  // From the start (a playing source restarts).
  void Play();
  // Plays the clip over whatever plays, without touching the source's clip or time.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Stops and rewinds.
  void Stop();
  // Keeps the time; UnPause resumes only a paused source.
  void Pause();
  void UnPause();

  // True while the clip plays (not while paused), or while a one-shot still sounds.
  bool IsPlaying() const { return playing_ || !oneShots_.empty(); }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip; setting it is clamped to the clip.
  float Time() const { return time_; }
  void SetTime(float seconds);

  // For tests: how many times Play started the clip and PlayOneShot ran, and the last one-shot's clip and scale.
  int PlayCount() const { return playCount_; }
  int OneShotCount() const { return oneShotCount_; }
  const AudioClipPtr& LastOneShot() const { return lastOneShot_; }
  float LastOneShotVolumeScale() const { return lastOneShotScale_; }

  // Internal: advances by real seconds.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

 private:
  struct OneShot {
    float remaining;
  };
  float volume_ = 1;
  float pitch_ = 1;
  float time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
  int playCount_ = 0;
  int oneShotCount_ = 0;
  AudioClipPtr lastOneShot_;
  float lastOneShotScale_ = 1;
  RecycledVector<OneShot> oneShots_;
  void Register();
};

}  // namespace engine
