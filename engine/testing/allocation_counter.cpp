/*
 * Replaces the global operator new and delete with versions over malloc and free that count each
 * allocation and can pass its size to an observer. Under the address sanitizer the replacements
 * are compiled out, so the count stays at zero and AllocationsCounted returns false.
 */
#include "engine/testing/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESSA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESSA_ASAN 1
#endif

namespace {
// Relaxed order is enough, as the counter is a lone tally that publishes no other data.
std::atomic<uint64_t> allocations{0};
std::atomic<AllocationObserver> observer{nullptr};
}

void SetAllocationObserver(AllocationObserver o) { observer.store(o, std::memory_order_relaxed); }

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

#ifdef VESSA_ASAN
bool AllocationsCounted() { return false; }
#else
bool AllocationsCounted() { return true; }

namespace {
thread_local bool observing = false;  // the observer's own allocations are not observed
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // An observer that allocates comes back in here. The flag lets that inner call be counted but
  // not reported, which stops endless recursion.
  if (AllocationObserver o = observer.load(std::memory_order_relaxed); o && !observing) {
    observing = true;
    o(size);
    observing = false;
  }
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the scalar form, which does the counting, so an array allocation counts once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
