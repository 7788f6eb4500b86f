#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

// One named sound of the sound manager; its source exists once the manager has started.
struct Sound {
  std::string name;
  engine::AudioClipPtr clip;
  float volume = 0.2f;
  float pitch = 1;
  bool loop = false;
  bool randomPitch = false;
  bool isPlayOnAwake = false;
  engine::Ref<engine::AudioSource> source;
};

// A named group of sounds (scene data only).
struct SoundList {
  std::string name;
  std::vector<Sound> sounds;
};
