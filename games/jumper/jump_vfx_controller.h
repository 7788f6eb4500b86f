#pragma once
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "toolkit/mono_singleton.h"

// The puff under the player's feet on a plain bounce: a copy of feetVFX that goes 2 s later.
class JumpVFXController : public MonoSingleton<JumpVFXController> {
 public:
  engine::Prefab feetVFX;
  engine::Ref<engine::Transform> parent;

  void PlayFeet(float pos_x, float pos_y, float pos_z);
};
