#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

// The game's one-shot sounds: each plays by creating its sound object, which is destroyed a few seconds later.
class NinjaSoundController : public MonoSingleton<NinjaSoundController> {
 public:
  std::vector<engine::Ref<engine::AudioSource>> audios;
  engine::Prefab SlashPrefab, ComboPrefab, ExplosionPrefab, GongPrefab, SplashPrefab, SwooshPrefab, HajimePrefab,
      SplashFailFruit, ShieldBomb;

  void PlaySlashSound() { PlayOnce(SlashPrefab, 3); }
  void PlayComboSound() { PlayOnce(ComboPrefab, 3); }
  void PlayExplosionSound() { PlayOnce(ExplosionPrefab, 3); }
  void PlayGongSound() { PlayOnce(GongPrefab, 5); }
  void PlayHajimeSound() { PlayOnce(HajimePrefab, 3); }
  void PlaySplashFailSound() { PlayOnce(SplashFailFruit, 3); }
  void PlayShieldSound() { PlayOnce(ShieldBomb, 3); }
  void PlaySplashSound() { PlayOnce(SplashPrefab, 3); }
  void PlaySwooshSound() { PlayOnce(SwooshPrefab, 3); }
  // Stops every listed source that plays (the host's sound stop).
  void StopAll();

 private:
  static void PlayOnce(const engine::Prefab& sound, float lifetime);
};
