/*
 * Counts pickups to decide when the chase begins, and supplies target points shifted along the
 * hero's direction, both for chasing and for fleeing. The mode and the count are separate state
 * with separate resets.
 */
#pragma once
#include <cstdint>

#include "games/maze_chase/wux_p_chaise_point_picker.h"

// Pink aims ahead of the hero, and chases once enough pickups have been taken since its patrol began.
class WUX_P_PinkPointPicker : public WUX_P_ChaisePointPicker {
 public:
  int32_t minPointsCollected = 20;
  float farCalculateDirection = 0;
  int32_t collected = 0;

  bool IsChaceModeActive() const override { return isChaceModeActive_; }
  void SetIsChaceModeActive(bool value) override { isChaceModeActive_ = value; }
  // With the hero at (2, 5), direction (1, 0) and a distance of 4, the point is (6, 5).
  engine::Vector3 GetPoint() override { return HeroPosition() + HeroDirection() * farCalculateDirection; }
  // The count survives this call; ResetProgress clears it.
  void Reuse() override { isChaceModeActive_ = false; }
  void ResetProgress() override { collected = 0; }
  engine::Vector3 GetRunPoint(std::optional<engine::Vector3>) override {
    return BaseRunPoint() + HeroDirection() * farCalculateDirection;
  }

 protected:
  void OnPickup() override {
    ++collected;
    // The comparison is strict: with the default 20, the 21st pickup is the first to pass it.
    UpdateChaseMode(collected > minPointsCollected);
  }

 private:
  bool isChaceModeActive_ = false;
};
