#pragma once
#include <cstdint>

#include "engine/core/component.h"

// A load test of the routine scheduler: each frame starts LoopCount routines that wait a frame and end.
class TestSPUUsage : public engine::MonoBehaviour {
 public:
  int32_t LoopCount = 0;
  void Update() override;
};
