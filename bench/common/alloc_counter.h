#pragma once
#include <cstdint>

// Heap allocations made so far by this process (all threads).
uint64_t AllocationCount();
