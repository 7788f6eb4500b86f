#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The host's power: an extra health layer for the hero, granted once per match.
class QEX_PowerupController : public engine::MonoBehaviour {
 public:
  engine::AnimatorControllerPtr healthAnimatorController;
  std::vector<engine::Ref<engine::GameObject>> enableObjs;
  bool isHealable = true;
  // Health per unit of the power's value.
  int32_t healthMultiplier = 1;

  void SetPowerUp(int32_t newLayerHP);
  bool Granted() const { return granted_; }

 private:
  bool granted_ = false;
};
