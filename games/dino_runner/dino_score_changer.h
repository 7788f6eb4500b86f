#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// Bonus points for the runner, each time its trigger fires (it keeps no count of its own).
class DINO_ScoreChanger : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Ref<DINO_Trigger> interaction;
  int amount = 10;

  void Init() override;
  void Reuse() override {}

 private:
  void Touched(engine::Collider&);
};
