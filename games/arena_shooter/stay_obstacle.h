#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics2d/collider_2d.h"

// A zone that hurts the hero at a steady rate while someone stands in it: bazeDamage every
// bazeDamage / damagePerSecond seconds, or damagePerSecond every bazeDamage seconds in impulse mode.
class StayObstacle : public engine::MonoBehaviour {
 public:
  int32_t damagePerSecond = 1;
  bool isImpulseDamage = false;
  engine::LayerMask interactionLayer;
  std::string soundName;
  int32_t bazeDamage = 1;

  // Seconds between two hits.
  float Interval() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  engine::Routine DamageLoop();
  engine::Coroutine damageRoutine_;
};
