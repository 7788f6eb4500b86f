/*
 * Fails on purpose: -1 cast to size_t becomes the largest index, so at() throws std::out_of_range.
 */
#include "toolkit/crash_test_controller.h"

#include <vector>

void CrashTestController::CrashApp() {
  std::vector<int> list;
  const int index = -1;
  (void)list.at(static_cast<size_t>(index));
}
