#pragma once
#include <cstdint>

#include "engine/core/component.h"

// Keeps the player invulnerable through the boost and for a while after it.
class Plov_RedGemPlayerUndie : public engine::MonoBehaviour {
 public:
  // Seconds of scaled time the invulnerability outlasts the boost.
  float durationEffect = 2;

  void Start() override;

 private:
  void OnBoostStart();
  void OnBoostEnd();
  void EndInvulnerability(uint32_t boost);
  // Counts boost starts: an end scheduled before the latest start no longer applies, so a new boost is never cut
  // short by an earlier boost's end.
  uint32_t boosts_ = 0;
};
