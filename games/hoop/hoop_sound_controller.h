/*
 * Gives each game sound its own play call and ignores a source that is not set. Start has to run
 * before StopAll, which walks the list that Start fills.
 */
#pragma once
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

// The hoop game's audio sources.
class HoopSoundController : public MonoSingleton<HoopSoundController> {
 public:
  engine::Ref<engine::AudioSource> MainTheme, launch, launchCombo, basket, ground;
  // The five sources above in one list, empty until Start.
  std::vector<engine::Ref<engine::AudioSource>> audios;

  void PlayMainTheme() { Play(MainTheme); }
  void PlayLaunch() { Play(launch); }
  void PlayLaunchCombo() { Play(launchCombo); }
  void PlayBasket() { Play(basket); }
  void PlayBounce() { Play(ground); }
  void SpeedUpSound();
  void SpeedDownSound();
  void StopAll();

  void Start() override;

 private:
  static void Play(const engine::Ref<engine::AudioSource>& s) {
    if (s) s->Play();
  }
};
