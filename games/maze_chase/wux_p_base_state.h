#pragma once

class WUX_P_EnemyController;

// One state of an enemy. Its constructor does its entry work; the enemy runs ExitState when it switches away.
class WUX_P_BaseState {
 public:
  explicit WUX_P_BaseState(WUX_P_EnemyController& context) : Context(context) {}
  WUX_P_BaseState(const WUX_P_BaseState&) = delete;
  WUX_P_BaseState& operator=(const WUX_P_BaseState&) = delete;
  virtual ~WUX_P_BaseState() = default;

  WUX_P_EnemyController& Context;
  bool IsRageEnabled = false;

  virtual void DoUpdate() {}
  virtual void DoFixedUpdate() {}
  virtual void ExitState() {}
  virtual void SetupRage(bool enabled) { IsRageEnabled = enabled; }
  virtual void GoToSleepState();
  // Each frame while current: the state's timed steps.
  virtual void Tick() {}
};
