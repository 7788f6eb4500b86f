#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/coroutine_item.h"

class Plov_ShieldBonus;

// The shield power: with "power_1" the shield pickups off the track show by a roll, and taking one protects the
// player from every hit for the power's value in seconds of real time.
class Plov_PowerupController : public engine::MonoBehaviour {
 public:
  // Every shield pickup of every chunk.
  std::vector<engine::Ref<Plov_ShieldBonus>> PowerEffect;
  // Shield seconds from the host's value.
  float powerStrenght = 0;
  // The pending end of the running shield.
  CoroutineItem powerShutdownRoutine;
  bool IsPowerupActive = false;

  void Awake() override;
  void InitPower(int strength);
  void ActivatePower();
  // The shield ends; the pickups off the track roll again.
  void Reuse();

 private:
  void HideAll();
};
