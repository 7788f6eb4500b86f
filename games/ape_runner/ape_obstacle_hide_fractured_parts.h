#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/ape_runner/ape_countdown.h"
#include "games/ape_runner/i_fractured.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// Clears a broken obstacle's pieces away a while after it broke.
class ApeObstacleHideFracturedParts : public engine::MonoBehaviour {
 public:
  engine::Ref<InteractibleTrigger> interactibleTrigger;
  float timeToHideFracturedParts = 5;
  engine::Ref<IFractured> fractured;

  void Start() override;
  void Update() override;
  // A wait cut off by the chunk leaving play does not reach the pieces of its next round.
  void OnDisable() override { hide.Stop(); }

 private:
  void OnBroken() { hide.Start(timeToHideFracturedParts); }
  ApeCountdown hide;
};

}  // namespace Vinebrook
