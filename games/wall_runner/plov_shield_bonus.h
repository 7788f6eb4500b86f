#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/wall_runner/plov_bonus.h"

// A shield pickup; it exists only with the shield power, and shows by a roll while its chunk is off the track.
class Plov_ShieldBonus : public Plov_Bonus {
 public:
  engine::Ref<engine::Transform> bodyBonus;

  void Init() override;
  // The roll: one chance in three to show, for a pickup whose chunk is off the track.
  void Activate();
  void Deactivate();
  void TakeBonus() override;
};
