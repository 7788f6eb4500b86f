#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/curve/animation_curve.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESSA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESSA_ASAN 1
#endif

namespace {
std::atomic<long> allocations{0};
}

#ifndef VESSA_ASAN
// Counts every allocation in this test program (the address sanitizer keeps its own allocator).
void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

using namespace engine;

namespace {

// The curves that objects carry are made with them and go with them (a platform's slide, a dip): once the
// first few have come and gone, making, copying and dropping more asks the heap for nothing.
TEST(CurveAllocationTest, CurvesMadeAndDroppedOverAndOverReuseTheirMemory) {
#ifdef VESSA_ASAN
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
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
  const long before = allocations.load();
  EXPECT_FLOAT_EQ(churn(), warm);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
