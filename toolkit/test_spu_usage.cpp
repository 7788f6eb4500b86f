/*
 * Starts LoopCount routines on each Update; zero or less starts none.
 */
#include "toolkit/test_spu_usage.h"

namespace {
engine::Routine WaitOneFrame() { co_await engine::NextFrame(); }
}  // namespace

void TestSPUUsage::Update() {
  for (int32_t i = 0; i < LoopCount; ++i) StartCoroutine(WaitOneFrame());
}
