/*
 * Checks that tweens already running need no new memory from frame to frame. Moves, shakes, a
 * value tween and a sequence are started, run in, and then measured by the change in the
 * allocation count.
 */
#include <gtest/gtest.h>


#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/testing/allocation_counter.h"

using namespace engine;

namespace {

TEST(TweenAllocationTest, RunningTweensAllocateNothingPerFrame) {
  if (!AllocationsCounted()) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  Runtime rt;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 50; ++i) objects.push_back(&GameObject::Create("o"));
  float value = 0;
  for (auto* o : objects) {
    // Endless loops keep the tweens alive through the measured frames.
    Tweens::Move(o->transform, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo);
    Tweens::ShakeScale(o->transform, 3, 0.5f).SetLoops(-1);
  }
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetLoops(-1, LoopType::Incremental);
  // One pass lasts 0.7 seconds, so looping also exercises restarts and the callback.
  Tweens::NewSequence()
      .Append(Tweens::MoveX(objects[0]->transform, 4, 0.3f))
      .AppendCallback([] {})
      .Append(Tweens::Path(objects[1]->transform, {{1, 1, 1}, {2, 0, 0}}, 0.4f))
      .SetLoops(-1);
  rt.RunFrames(120);  // everything started, shakes and paths built
  // Taken after the run-in, so start-up allocations are left out.
  const uint64_t before = AllocationCount();
  rt.RunFrames(300);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
