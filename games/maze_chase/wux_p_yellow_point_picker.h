#pragma once
#include <cstdint>

#include "games/maze_chase/wux_p_chaise_point_picker.h"

// Yellow chases the hero once a share of the board has been taken since its patrol began, and notes each time
// whether its target lies close to it.
class WUX_P_YellowPointPicker : public WUX_P_ChaisePointPicker {
 public:
  float targetProgressEnabled = 0;
  float minDictanceToChaicePlayer = 6;
  int32_t collected = 0;

  bool IsChaceModeActive() const override { return isChaceModeActive_; }
  void SetIsChaceModeActive(bool value) override { isChaceModeActive_ = value; }
  bool ForceScatterMode() const override { return forceScatterMode_; }
  void SetForceScatterMode(bool value) override { forceScatterMode_ = value; }
  engine::Vector3 GetPoint() override { return Noted(HeroPosition()); }
  void Reuse() override {
    isChaceModeActive_ = false;
    forceScatterMode_ = false;
  }
  void ResetProgress() override { collected = 0; }
  engine::Vector3 GetRunPoint(std::optional<engine::Vector3>) override { return Noted(BaseRunPoint()); }

 protected:
  void OnPickup() override {
    ++collected;
    UpdateChaseMode(static_cast<float>(collected) / static_cast<float>(FullBoard()) > targetProgressEnabled);
  }

 private:
  engine::Vector3 Noted(engine::Vector3 point) {
    forceScatterMode_ = engine::Vector3::Distance(point, transform.Position()) < minDictanceToChaicePlayer;
    return point;
  }
  bool isChaceModeActive_ = false;
  bool forceScatterMode_ = false;
};
