/*
 * Measures progress as a share of the full board and aims straight at the hero, with no lead. As
 * the mode and the count are reset separately, a complete restart needs both Reuse and
 * ResetProgress.
 */
#pragma once
#include <cstdint>

#include "games/maze_chase/wux_p_chaise_point_picker.h"

// Red chases the hero once a share of the board has been taken since its patrol began.
class WUX_P_RedPointPicker : public WUX_P_ChaisePointPicker {
 public:
  float targetProgressEnabled = 0;
  int32_t collectablesCollected = 0;

  bool IsChaceModeActive() const override { return isChaceModeActive_; }
  void SetIsChaceModeActive(bool value) override { isChaceModeActive_ = value; }
  engine::Vector3 GetPoint() override { return HeroPosition(); }
  void Reuse() override { isChaceModeActive_ = false; }
  void ResetProgress() override { collectablesCollected = 0; }
  engine::Vector3 GetRunPoint(std::optional<engine::Vector3>) override { return BaseRunPoint(); }

 protected:
  void OnPickup() override {
    ++collectablesCollected;
    // Both counts become floats, since integer division would give 0 until the board was full.
    // With 100 pickups and a target of 0.25, the 26th is the first to pass.
    UpdateChaseMode(static_cast<float>(collectablesCollected) / static_cast<float>(FullBoard()) > targetProgressEnabled);
  }

 private:
  bool isChaceModeActive_ = false;
};
