#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// An obstacle (negative amount) or a heart (positive) on the track: it changes the runner's health once per
// appearance.
class DINO_HealthChange : public engine::MonoBehaviour, public IReusable {
 public:
  int amount = -1;
  engine::Ref<DINO_Trigger> trigger;
  bool isEnabled = false;

  void Init() override;
  void Reuse() override { isEnabled = true; }

 private:
  void Touched(engine::Collider&);
};
