#include "engine/core/recycled_memory.h"

#include <algorithm>
#include <bit>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define VESSA_RECYCLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESSA_RECYCLE 0
#endif
#endif
#ifndef VESSA_RECYCLE
#define VESSA_RECYCLE 1
#endif

namespace engine {

#if VESSA_RECYCLE
namespace {

// Size classes: steps of 16 bytes up to 128, then four classes per doubling, so a block is at most a quarter
// larger than asked for.
constexpr std::size_t kClasses = 8 + 9 * 4;
static_assert(kLargestRecycled == 64 * 1024, "the classes end at 64 KiB");

constexpr std::size_t ClassOf(std::size_t size) {
  if (size <= 128) return size == 0 ? 0 : (size - 1) / 16;
  const int k = std::bit_width(size - 1) - 1;  // 2^k < size <= 2^(k+1)
  const std::size_t step = std::size_t{1} << (k - 2);
  return 8 + static_cast<std::size_t>(k - 7) * 4 + (size - 1 - (std::size_t{1} << k)) / step;
}

constexpr std::size_t BlockOf(std::size_t cls) {
  if (cls < 8) return (cls + 1) * 16;
  const std::size_t k = 7 + (cls - 8) / 4;
  return (std::size_t{1} << k) + ((cls - 8) % 4 + 1) * (std::size_t{1} << (k - 2));
}

static_assert(ClassOf(kLargestRecycled) == kClasses - 1 && BlockOf(kClasses - 1) == kLargestRecycled);
static_assert(BlockOf(ClassOf(129)) == 160 && BlockOf(ClassOf(161)) == 192 && BlockOf(ClassOf(257)) == 320);
static_assert(BlockOf(ClassOf(2049)) == 2560 && BlockOf(ClassOf(65535)) == 65536);

// A block that no free list holds is cut from a large reserve, in order. The reserve is one heap block whose
// pages the system maps only once they are written, so a big one costs what is used: a scene that grows
// through the match (a crowd of enemies, a longer trail) keeps cutting from it instead of asking the heap.
constexpr std::size_t kReserveBytes = 16 * 1024 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Blocks are only ever reused, never handed back: reserves stay reachable from here for the process's life.
struct Reserve {
  Reserve* next;
};
constexpr std::size_t kReserveHeader = (sizeof(Reserve) + 15) / 16 * 16;

struct Pool {
  std::mutex mutex;
  FreeBlock* free[kClasses] = {};
  Reserve* reserves = nullptr;
  unsigned char* cursor = nullptr;
  unsigned char* end = nullptr;
};

void* Cut(Pool& pool, std::size_t block) {
  if (static_cast<std::size_t>(pool.end - pool.cursor) < block) {
    // What is left of the old reserve is smaller than one block of this class: too little to matter.
    auto* raw = static_cast<unsigned char*>(::operator new(kReserveBytes));
    auto* reserve = reinterpret_cast<Reserve*>(raw);
    reserve->next = pool.reserves;
    pool.reserves = reserve;
    pool.cursor = raw + kReserveHeader;
    pool.end = raw + kReserveBytes;
  }
  void* b = pool.cursor;
  pool.cursor += block;
  return b;
}

Pool& ThePool() {
  // Never destroyed: objects that outlive static destruction still free into it.
  static Pool* pool = new Pool();
  return *pool;
}

}  // namespace

void* RecycledAllocate(std::size_t size) {
  if (size > kLargestRecycled) return ::operator new(size);
  Pool& pool = ThePool();
  const std::size_t cls = ClassOf(size);
  std::lock_guard lock(pool.mutex);
  FreeBlock* b = pool.free[cls];
  if (!b) return Cut(pool, BlockOf(cls));
  pool.free[cls] = b->next;
  return b;
}

void RecycledFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestRecycled) {
    ::operator delete(block);
    return;
  }
  Pool& pool = ThePool();
  const std::size_t cls = ClassOf(size);
  std::lock_guard lock(pool.mutex);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = pool.free[cls];
  pool.free[cls] = b;
}

#else

void* RecycledAllocate(std::size_t size) { return ::operator new(size); }
void RecycledFree(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif

}  // namespace engine
