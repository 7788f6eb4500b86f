/*
 * Checks the time scale and fixed step before storing them; a refused value is logged and the old
 * one stays.
 */
#include "engine/core/time.h"

#include <string>

#include "engine/core/runtime.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  // Negated so that NaN, which fails the comparison, is refused too.
  if (!(scale >= 0.0f)) {
    Rt().log.Error("Time scale must be 0 or more; ignored " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0.0f)) {
    Rt().log.Error("Fixed delta time must be above 0; ignored " + std::to_string(step));
    return;
  }
  fixedDeltaTime_ = step;
}

}  // namespace engine
