#include <gtest/gtest.h>

#include <vector>

#include "engine/curve/animation_curve.h"
#include "engine/testing/allocation_counter.h"

using namespace engine;

namespace {

// The curves that objects carry are made with them and go with them (a platform's slide, a dip): once the
// first few have come and gone, making, copying and dropping more asks the heap for nothing.
TEST(CurveAllocationTest, CurvesMadeAndDroppedOverAndOverReuseTheirMemory) {
  if (!AllocationsCounted()) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  auto churn = [] {
    float sum = 0;
    for (int i = 0; i < 50; ++i) {
      AnimationCurve slide = AnimationCurve::EaseInOut(-1.5f, -5, 1.5f, 5);
      AnimationCurve dip({{0, -0.06f}, {0.1f, -0.02f}, {0.2f, 0}});
      AnimationCurve copy = dip;
      sum += slide.Evaluate(0.3f) + copy.Evaluate(0.05f);
    }
    return sum;
  };
  const float warm = churn();
  const uint64_t before = AllocationCount();
  EXPECT_FLOAT_EQ(churn(), warm);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
