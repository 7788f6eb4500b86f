#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/mono_singleton.h"
#include "toolkit/sound.h"

// Plays named sounds: simple ones on demand and ambient loops, one at a time. When it starts it builds a source per
// entry under "SimpleSounds" and "AmbientSounds" and becomes a root object. A name no entry carries does nothing;
// an operation before the manager started logs an error and does nothing.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  std::vector<Sound> sounds;
  std::vector<Sound> ambientSounds;

  void Start() override;
  void Init();

  // The first entry with the name, or null.
  Sound* TryFindSound(std::string_view name);
  Sound* TryFindAmbientSound(std::string_view name);

  // Random-pitch sounds draw a pitch in [0.9, 1.1] that they keep.
  void Play(std::string_view name);
  void Stop(std::string_view name);
  void Pause(std::string_view name);
  void UnPause(std::string_view name);
  // Also changes the entry, and with it what SetDefaultVolume and ResetPich restore.
  void ChangeSoundProperties(std::string_view name, float volume, float pitch);
  void SetVolumeToZero(std::string_view name);
  void SetDefaultVolume(std::string_view name);
  void AddPichValue(std::string_view name, float pichPerCollect);
  void ResetPich(std::string_view name);
  void SetLoop(std::string_view name, bool isLoopEnabled);

  // Stops the current ambient sound and plays this one from the start.
  void PlayAmbient(std::string_view name);
  void StopAmbient();
  void StopAll();

  // The ambient sound last started, or null.
  const Sound* CurrentAmbient() const;

 private:
  engine::AudioSource* SourceOf(std::string_view name, const char* operation);
  void Build(std::vector<Sound>& list, const char* groupName);
  int currentAmbient = -1;
};
