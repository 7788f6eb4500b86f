#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// The invincibility pickup: the runner grows and shrugs off harm for `duration` seconds (plus the power's).
class DINO_PlayerInvincible : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Ref<DINO_Trigger> interactionTrigger;
  float duration = 3;

  void Init() override;
  void Reuse() override {}

 private:
  void Touched(engine::Collider&);
};
