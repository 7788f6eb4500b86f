#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

// A one-shot effect that removes itself 2 seconds of game time after it starts.
class ParticleSystemAutoDestroy : public engine::MonoBehaviour {
 public:
  static constexpr float kLifetime = 2;

  void Start() override;

 private:
  engine::Routine DestroyLater();
};
