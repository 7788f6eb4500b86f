#pragma once
#include "toolkit/swipe_direction.h"

class WUX_P_PlayerController;

// One state of the hero. Its constructor does its entry work; the hero runs ExitState when it switches away.
class WUX_P_PlayerBaseState {
 public:
  explicit WUX_P_PlayerBaseState(WUX_P_PlayerController& context) : Context(context) {}
  WUX_P_PlayerBaseState(const WUX_P_PlayerBaseState&) = delete;
  WUX_P_PlayerBaseState& operator=(const WUX_P_PlayerBaseState&) = delete;
  virtual ~WUX_P_PlayerBaseState() = default;

  WUX_P_PlayerController& Context;

  // Each frame while current (the hero's timed steps run here).
  virtual void DoUpdate() {}
  virtual void DoFixedUpdate() {}
  virtual void ExitState() = 0;
  virtual void OnTeleport(SwipeDirection direction) {}
};
