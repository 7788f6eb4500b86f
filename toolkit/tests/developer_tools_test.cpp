/*
 * Checks that the crash trigger throws std::out_of_range, and that the load component's running
 * routines follow LoopCount.
 */
#include <gtest/gtest.h>

#include "toolkit/crash_test_controller.h"
#include "toolkit/test_spu_usage.h"
#include "engine/core/runtime.h"

using namespace engine;

TEST(CrashTestController, CrashAppRaisesAnOutOfRangeFailure) {
  Runtime rt;
  auto& c = GameObject::Create("crash").AddComponent<CrashTestController>();
  EXPECT_THROW(c.CrashApp(), std::out_of_range);
}

TEST(TestSPUUsage, StartsLoopCountOneFrameRoutinesEachFrame) {
  for (int loops : {0, 50}) {
    Runtime rt;
    auto& load = GameObject::Create("load").AddComponent<TestSPUUsage>();
    load.LoopCount = loops;
    // At 50 loops, three frames would leave 150 routines running if none of them ended; the
    // expected count stays at 50.
    rt.RunFrames(3);
    // The routines started this frame wait; the earlier ones have ended.
    EXPECT_EQ(rt.routines.RunningCount(), static_cast<size_t>(loops)) << loops;
  }
}
