#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"
#include "games/maze_chase/subscription.h"

// An enemy's target picker, on the enemy's own object (its position is the enemy's): when to give up patrolling
// for the chase, which point to chase and which flee point to run to in the hero's rage. Flee points come from the
// grid's one list shared by all pickers; each picker moves the points it has reached into its own banned list and
// gives them back once it is far from them.
class WUX_P_ChaisePointPicker : public engine::MonoBehaviour {
 public:
  static constexpr float minDistanseToChoose = 2;
  static constexpr float minDistanseToForigivePoint = 8;
  static constexpr int32_t minCountInBanned = 2;

  std::vector<engine::Vector3> bannedPoints;
  // The grid's list, shared.
  std::vector<engine::Vector3>* runPoints = nullptr;
  // Raised at a pickup that makes the chase condition hold after it did not.
  engine::Event<> OnChaseModeActive;

  virtual bool IsChaceModeActive() const = 0;
  virtual void SetIsChaceModeActive(bool value) = 0;
  virtual bool ForceScatterMode() const { return false; }
  virtual void SetForceScatterMode(bool) {}
  virtual engine::Vector3 GetPoint() = 0;
  // Counts the hub's pickups from now on and takes the grid's flee points.
  virtual void Init();
  virtual void Reuse() = 0;
  virtual void ResetProgress() = 0;
  // The base ignores the lookout point's absence: it measures from the hero then.
  virtual engine::Vector3 GetRunPoint(std::optional<engine::Vector3> defaultLookoutPoint);

 protected:
  // One pickup taken on the board.
  virtual void OnPickup() = 0;
  // Raises the event when the condition starts to hold, then keeps it.
  void UpdateChaseMode(bool condition);
  // The base flee point: always measured from the hero.
  engine::Vector3 BaseRunPoint() { return WUX_P_ChaisePointPicker::GetRunPoint(std::nullopt); }
  static engine::Vector3 HeroPosition();
  static engine::Vector3 HeroDirection();
  static int32_t FullBoard();

 private:
  Subscription<> pickups_;
};
