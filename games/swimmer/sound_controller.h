#pragma once
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

// The swimmer's four sources, played directly.
class SoundController : public MonoSingleton<SoundController> {
 public:
  engine::Ref<engine::AudioSource> MainTheme;
  engine::Ref<engine::AudioSource> Thrust;
  engine::Ref<engine::AudioSource> GameOver;
  engine::Ref<engine::AudioSource> Bonus;
  // What StopAll stops: the theme and the thrust.
  std::vector<engine::Ref<engine::AudioSource>> audios;

  void Start() override;

  void PlayThrust();
  void PlayBonus();
  void PlayGameOver();
  void StopAll();
  void SpeedUpSound();
  void SpeedDownSound();
};
