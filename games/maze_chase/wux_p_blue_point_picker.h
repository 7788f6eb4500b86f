/*
 * Turns the hero's position and heading into a target on the far side of the red enemy, and uses
 * the same mirroring for flee points. Pickups reach OnPickup through the base class and decide
 * when the chase mode is on.
 */
#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/maze_chase/wux_p_chaise_point_picker.h"

// Blue mirrors the point ahead of the hero about the red enemy, and chases once many pickups have been taken
// since its patrol began.
class WUX_P_BluePointPicker : public WUX_P_ChaisePointPicker {
 public:
  int32_t minPointsCollected = 30;
  engine::Ref<engine::Transform> redPosition;
  float farCalculateDirection = 0;
  int32_t collectedPoints = 0;

  bool IsChaceModeActive() const override { return isChaceModeActive_; }
  void SetIsChaceModeActive(bool value) override { isChaceModeActive_ = value; }
  engine::Vector3 GetPoint() override { return Mirrored(HeroPosition()); }
  // Only the mode is cleared. The count survives until ResetProgress, so past the threshold the
  // next pickup turns the chase on again.
  void Reuse() override { isChaceModeActive_ = false; }
  void ResetProgress() override { collectedPoints = 0; }
  engine::Vector3 GetRunPoint(std::optional<engine::Vector3>) override { return Mirrored(BaseRunPoint()); }

 protected:
  void OnPickup() override {
    ++collectedPoints;
    // The comparison is strict: with a minimum of 30, the 31st pickup starts the chase.
    UpdateChaseMode(collectedPoints > minPointsCollected);
  }

 private:
  engine::Vector3 Mirrored(engine::Vector3 from) const {
    const engine::Vector3 ahead = from + HeroDirection() * farCalculateDirection;
    const engine::Vector3 red = redPosition ? redPosition->Position() : engine::Vector3{};
    // With red at x = 2 and the point ahead at x = 5, the result is 2 + 3 * 2 = 8.
    return red + (ahead - red) * 2;
  }
  bool isChaceModeActive_ = false;
};
