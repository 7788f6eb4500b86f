#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

namespace theme_sound {
void Play(const engine::Ref<engine::AudioSource>& source);
void StopPlaying(const std::vector<engine::Ref<engine::AudioSource>>& sources);
void SetPitch(const engine::Ref<engine::AudioSource>& source, float pitch);
}  // namespace theme_sound

// A scene's music on four sources that the game plays directly: the theme from the start, the others on the
// game's events. T is the game's own class, the scene singleton.
template <class T>
class ThemeSoundController : public MonoSingleton<T> {
 public:
  engine::Ref<engine::AudioSource> MainTheme;
  engine::Ref<engine::AudioSource> Thrust;
  engine::Ref<engine::AudioSource> GameOver;
  engine::Ref<engine::AudioSource> Bonus;
  // What StopAll stops: the theme and the thrust.
  std::vector<engine::Ref<engine::AudioSource>> audios;

  void Start() override {
    audios = {MainTheme, Thrust};
    theme_sound::Play(MainTheme);
  }
  void PlayThrust() { theme_sound::Play(Thrust); }
  void PlayGameOver() { theme_sound::Play(GameOver); }
  void PlayBonus() { theme_sound::Play(Bonus); }
  void StopAll() { theme_sound::StopPlaying(audios); }
  void SpeedUpSound() { theme_sound::SetPitch(MainTheme, 1.05f); }
  void SpeedDownSound() { theme_sound::SetPitch(MainTheme, 1); }
};
