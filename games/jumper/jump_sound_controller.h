#pragma once
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "toolkit/mono_singleton.h"

// The jumper's one-shot sounds: each plays by making a copy of its template (whose source plays when it wakes)
// that goes after a fixed time.
class JumpSoundController : public MonoSingleton<JumpSoundController> {
 public:
  std::vector<engine::Ref<engine::AudioSource>> audios;
  engine::Prefab playerDead, jumpBrokenPlatform, jumpPlatformOne, jumpPlatformTwo, jumpPlatformThree, jumpPlatformFast,
      jumpPlatformFade, alienDead, spaceship, feetBonus, shootBonus, holeDead, spikeDead;

  void PlayDeadSound();
  void PlayAlienDeadSound();
  void PlayPlatformTwoSound();
  void PlayRandomPlatformJump();
  void PlayPlatformOneSound();
  void PlayPlatformThreeSound();
  void PlayBrokenPlatformSound();
  void PlayFadePlatformSound();
  void PlaySpaceShipSound();
  void PlayFeetSound();
  void PlayMoreJumpSound();
  void PlayHoleDeadSound();
  void PlaySpikeDeadSound();
  void PlayShootSound();

 private:
  static void Play(const engine::Prefab& sound, float seconds);
};
