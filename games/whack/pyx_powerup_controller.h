#pragma once
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The "power_1" electrify power: granted, it waits (shown as an icon) for the player's first tap on a bad character,
// then lets bad hits score for the granted seconds plus a grace of minPowerActive. Once per match.
class PYX_PowerupController : public engine::MonoBehaviour {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* ELECTYFY = "Elevtrify";
  static constexpr const char* EXIT = "Exit";

  float durationMultiplier = 1;
  // Seconds the power stays active after its icon starts to fade, and the icon's fade time.
  float minPowerActive = 2;
  engine::Ref<engine::Animator> uiLightningEffect;
  // The granted seconds; 0 when nothing was granted.
  float powerupDuraion = 0;

  bool IsPowerActive() const { return isPowerActive_; }

  void InitPower(int32_t strenght);
  // Every tap on a bad character's trigger.
  void TryActivatePower();

 private:
  void EndPower();
  void FadeIcon();
  bool isPowerActive_ = false;
};
