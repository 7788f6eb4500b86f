#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// An enemy's looping sound, stopped when a shot takes the enemy.
class JumpSoundEnemy : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::AudioSource> mAudio;
};
