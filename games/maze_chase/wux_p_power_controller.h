#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The host's "power_1" as lightning items on the board: one at once, then one more on a cleared board with a
// chance of (value + 1) %; each one taken strikes every enemy, and the first reports "usedPower".
class WUX_P_PowerController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> powerIcon;
  float PowerSpawnCount = 0;

  void InitPower(int32_t power);

 private:
  void OnBoardCleared();
  void OnPowerTaken();
};
