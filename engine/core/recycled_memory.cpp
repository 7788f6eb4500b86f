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
constexpr std::size_t kClasses = 8 + 4 * 4;
static_assert(kLargestRecycled == 2048, "the classes end at 2048 bytes");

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

// Every class starts with a small slab, so the first object of a kind made in mid-match costs the heap nothing;
// each further slab of a class is twice the last, so a class that keeps growing soon stops asking the heap.
constexpr std::size_t kFirstSlabBytes = 4 * 1024;
constexpr std::size_t kFirstSlabBlocks = 16;
constexpr std::size_t kLargestSlabBytes = 1024 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Blocks are only ever reused, never handed back: slabs stay reachable from here for the process's life.
struct Slab {
  Slab* next;
};
constexpr std::size_t kSlabHeader = (sizeof(Slab) + 15) / 16 * 16;

struct Pool {
  std::mutex mutex;
  FreeBlock* free[kClasses] = {};
  std::size_t nextCount[kClasses] = {};
  Slab* slabs = nullptr;
};

void Refill(Pool& pool, std::size_t cls) {
  const std::size_t block = BlockOf(cls);
  std::size_t& next = pool.nextCount[cls];
  if (next == 0) next = std::max(kFirstSlabBlocks, kFirstSlabBytes / block);
  const std::size_t count = next;
  next = std::max(count, std::min(count * 2, kLargestSlabBytes / block));
  auto* raw = static_cast<unsigned char*>(::operator new(kSlabHeader + count * block));
  auto* slab = reinterpret_cast<Slab*>(raw);
  slab->next = pool.slabs;
  pool.slabs = slab;
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(raw + kSlabHeader + i * block);
    b->next = pool.free[cls];
    pool.free[cls] = b;
  }
}

Pool& ThePool() {
  // Never destroyed: objects that outlive static destruction still free into it.
  static Pool* pool = [] {
    auto* p = new Pool();
    for (std::size_t cls = 0; cls < kClasses; ++cls) Refill(*p, cls);
    return p;
  }();
  return *pool;
}

}  // namespace

void* RecycledAllocate(std::size_t size) {
  if (size > kLargestRecycled) return ::operator new(size);
  Pool& pool = ThePool();
  const std::size_t cls = ClassOf(size);
  std::lock_guard lock(pool.mutex);
  if (!pool.free[cls]) Refill(pool, cls);
  FreeBlock* b = pool.free[cls];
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
