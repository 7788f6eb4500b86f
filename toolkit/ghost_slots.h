#pragma once
#include <cstdint>
#include <vector>

// One top-up pass over a ghost plan's positive slots: each grows by 2 (by 1 for a last point) until `rest` is
// spent, and `planned` counts what was added (both saturate). Returns the rest left.
int32_t RefillPositiveSlots(std::vector<int32_t>& slots, int32_t rest, int32_t& planned);
