#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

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

TEST(TweenAllocationTest, RunningTweensAllocateNothingPerFrame) {
#ifdef VESSA_ASAN
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  Runtime rt;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 50; ++i) objects.push_back(&GameObject::Create("o"));
  float value = 0;
  for (auto* o : objects) {
    Tweens::Move(o->transform, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo);
    Tweens::ShakeScale(o->transform, 3, 0.5f).SetLoops(-1);
  }
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Incremental);
  Tweens::NewSequence()
      .Append(Tweens::MoveX(objects[0]->transform, 4, 0.3f))
      .AppendCallback([] {})
      .Append(Tweens::Path(objects[1]->transform, {{1, 1, 1}, {2, 0, 0}}, 0.4f))
      .SetLoops(-1);
  rt.RunFrames(120);  // everything started, shakes and paths built
  const long before = allocations.load();
  rt.RunFrames(300);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
