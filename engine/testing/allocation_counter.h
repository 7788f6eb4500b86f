#pragma once
#include <cstddef>
#include <cstdint>

// Heap allocations made so far by this process (all threads), for the benchmarks and the few tests that pin
// allocation-free paths. Linking it replaces the global operator new.
uint64_t AllocationCount();

// False under the address sanitizer, which keeps its own allocator: nothing is counted there.
bool AllocationsCounted();

// Called with each counted allocation's size while set (nullptr: none); for tracing where a benchmark allocates.
using AllocationObserver = void (*)(std::size_t size);
void SetAllocationObserver(AllocationObserver observer);
