#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

// The arena's music and the few playback operations its scene events may call.
class QEX_SoundController : public MonoSingleton<QEX_SoundController> {
 public:
  engine::Ref<engine::AudioSource> MainTheme;
  engine::Ref<engine::AudioSource> Thrust;
  engine::Ref<engine::AudioSource> GameOver;
  engine::Ref<engine::AudioSource> Bonus;
  // What StopAll stops.
  std::vector<engine::Ref<engine::AudioSource>> audios;

  void Start() override;
  void PlayThrust() { Play(Thrust); }
  void PlayGameOver() { Play(GameOver); }
  void PlayBonus() { Play(Bonus); }
  void StopAll();
  void SpeedUpSound();
  void SpeedDownSound();

 private:
  static void Play(const engine::Ref<engine::AudioSource>& source);
};
