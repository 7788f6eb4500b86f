/*
 * Tops up the slots in list order: {3, 0, 5} with a rest of 3 becomes {5, 0, 6} and returns 0. The
 * rest is checked only after an addition, so it must be above 0 on entry.
 */
#include "toolkit/ghost_slots.h"

#include "engine/math/mathf.h"

int32_t RefillPositiveSlots(std::vector<int32_t>& slots, int32_t rest, int32_t& planned) {
  for (int32_t& slot : slots) {
    if (slot <= 0) continue;
    const int32_t add = rest > 1 ? 2 : 1;
    slot = engine::Mathf::AddSaturated(slot, add);
    rest -= add;
    planned = engine::Mathf::AddSaturated(planned, add);
    if (rest <= 0) break;
  }
  return rest;
}
