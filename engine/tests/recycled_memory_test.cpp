#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/testing/allocation_counter.h"

using namespace engine;

namespace {

struct Block {
  unsigned char* p;
  size_t size;
};

bool Holds(const Block& b, unsigned char fill) {
  for (size_t i = 0; i < b.size; ++i)
    if (b.p[i] != fill) return false;
  return true;
}

// Blocks of every size, recycled or not, are aligned, whole and apart: each keeps its own fill while the others
// are written, freed and handed out again.
TEST(RecycledMemory, BlocksOfEverySizeAreAlignedAndApart) {
  const size_t sizes[] = {1,   8,   15,  16,  17,   24,   100,  128,  129,  160,  161, 255, 256, 257,
                          511, 512, 513, 1000, 1025, 1537, kLargestRecycled - 1, kLargestRecycled,
                          2049, 10000, kLargestRecycled, kLargestRecycled + 1, 100000};
  std::vector<Block> live;
  for (int round = 0; round < 3; ++round) {
    for (size_t size : sizes)
      for (int k = 0; k < 40; ++k) {
        auto* p = static_cast<unsigned char*>(RecycledAllocate(size));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << size;
        std::memset(p, static_cast<int>(live.size() % 251), size);
        live.push_back({p, size});
      }
    for (size_t i = 0; i < live.size(); ++i) ASSERT_TRUE(Holds(live[i], static_cast<unsigned char>(i % 251))) << i;
    // Free every other block, so the next round reuses them among live neighbours.
    std::vector<Block> kept;
    for (size_t i = 0; i < live.size(); ++i) {
      if (i % 2) {
        RecycledFree(live[i].p, live[i].size);
      } else {
        std::memset(live[i].p, static_cast<int>(kept.size() % 251), live[i].size);
        kept.push_back(live[i]);
      }
    }
    live.swap(kept);
  }
  for (auto& b : live) RecycledFree(b.p, b.size);
}

// A scene that keeps growing (more enemies, longer lists) gets its new blocks without asking the heap: for about
// a megabyte of them, at most once (when the reserve runs out).
TEST(RecycledMemory, NewBlocksOfEveryRecycledSizeComeWithoutTheHeap) {
  if (!AllocationsCounted()) GTEST_SKIP() << "the sanitizer keeps its own heap";
  RecycledFree(RecycledAllocate(16), 16);
  static Block live[400];
  const uint64_t before = AllocationCount();
  size_t n = 0;
  for (size_t size = 16; size <= kLargestRecycled; size = size * 5 / 4 + 1)
    for (int k = 0; k < 8 && n < std::size(live); ++k) live[n++] = {static_cast<unsigned char*>(RecycledAllocate(size)), size};
  EXPECT_LE(AllocationCount() - before, 1u);
  for (size_t i = 0; i < n; ++i) RecycledFree(live[i].p, live[i].size);
}

TEST(RecycledMemory, ContainersGrowAndCopyThroughTheAllocator) {
  RecycledVector<int> v;
  for (int i = 0; i < 5000; ++i) v.push_back(i);
  RecycledVector<int> copy = v;
  v.clear();
  v.shrink_to_fit();
  ASSERT_EQ(copy.size(), 5000u);
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(copy[static_cast<size_t>(i)], i);
}

}  // namespace
