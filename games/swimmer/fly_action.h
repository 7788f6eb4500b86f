#pragma once
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody_2d.h"

// A swimmer's stroke: the player's taps and the ghost's steering both come through here.
class FlyAction : public engine::MonoBehaviour {
 public:
  static constexpr const char* FLY_ACTION = "flyAction";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody2D> rb2d;
  engine::Prefab psSwim;
  engine::Ref<engine::Transform> psParent;
  // Upward speed a stroke gives, in units per second.
  int32_t velocity = 1;
  bool IsIA = false;
  engine::Ref<engine::ParticleSystem> ps;

  void Start() override;

  void LaunchSwimParticle();
  void SwimAction();

 private:
  void Stroke();
};
