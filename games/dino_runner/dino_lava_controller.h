#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/dino_runner/dino_lava_animation_effect.h"
#include "games/dino_runner/dino_lava_moving.h"

// The lava flood behind the runner: it shows the pressure, it does not hurt.
class DINO_LavaController : public engine::MonoBehaviour {
 public:
  engine::Ref<DINO_LavaMoving> lavaMoving;
  engine::Ref<DINO_LavaAnimationEffect> animationEffect;

  void Init() {
    if (auto* moving = lavaMoving.Get()) moving->Init();
  }
  void DoUpdate() {
    if (auto* moving = lavaMoving.Get()) moving->DoUpdate();
    if (auto* effect = animationEffect.Get()) effect->DoUpdate();
  }
};
