#include "engine/core/recycled_memory.h"

#include <algorithm>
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

constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kClasses = kLargestRecycled / kGrain;
constexpr std::size_t kSlabBytes = 16 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Blocks are only ever reused, never handed back: slabs stay reachable from here for the process's life.
struct Slab {
  Slab* next;
};

struct Pool {
  std::mutex mutex;
  FreeBlock* free[kClasses] = {};
  Slab* slabs = nullptr;
};

Pool& ThePool() {
  // Never destroyed: objects that outlive static destruction still free into it.
  static Pool* pool = new Pool();
  return *pool;
}

constexpr std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

void Refill(Pool& pool, std::size_t cls) {
  const std::size_t block = (cls + 1) * kGrain;
  const std::size_t header = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;
  const std::size_t count = std::max<std::size_t>(4, (kSlabBytes - header) / block);
  auto* raw = static_cast<unsigned char*>(::operator new(header + count * block));
  auto* slab = reinterpret_cast<Slab*>(raw);
  slab->next = pool.slabs;
  pool.slabs = slab;
  for (std::size_t i = count; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(raw + header + i * block);
    b->next = pool.free[cls];
    pool.free[cls] = b;
  }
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
