#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"

class JumpPlayerJump;

// An enemy's loop, louder the nearer the player is.
class JumpSoundByDistance : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::AnimationCurve acDistance;
  engine::Ref<JumpPlayerJump> player;

  void Start() override;
  void Update() override;
};
