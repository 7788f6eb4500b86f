#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// The run's music sources; the theme plays from the start.
class ApeSoundController : public MonoSingleton<ApeSoundController> {
 public:
  engine::Ref<engine::AudioSource> MainTheme;
  engine::Ref<engine::AudioSource> Thrust;
  engine::Ref<engine::AudioSource> GameOver;
  engine::Ref<engine::AudioSource> Bonus;
  std::vector<engine::Ref<engine::AudioSource>> audios;

  void Start() override;
  void PlayThrust();
  void PlayGameOver();
  void PlayBonus();
  void StopAll();
  void SpeedUpSound();
  void SpeedDownSound();
};

}  // namespace Vinebrook
