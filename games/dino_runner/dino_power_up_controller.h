#pragma once
#include "engine/core/component.h"

// The host's "power_1" for the dino runner: longer invincibility pickups, and the invincibility candidate of every
// random clay point (the entry at AdditionalIndex) four times as likely.
class DINO_PowerUpController : public engine::MonoBehaviour {
 public:
  // Seconds added to every invincibility pickup.
  float AditionalInvTime = 0;

  float SpawnChanceMultiplier() const { return spawnChanceMultiplier; }
  // -1: no boosted entry.
  int AdditionalIndex() const { return additionalIndex; }

  // A value below 0 (an absent value reads -1) adds no time: the pickup's duration never turns negative, which
  // would make the runner invincible for good.
  void InitInvinciblePower(float value);
  // "usedPower" to the host the first time an invincibility is taken under the power.
  void UsedPower();

 private:
  float spawnChanceMultiplier = 0;
  int additionalIndex = -1;
};
