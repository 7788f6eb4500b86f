#include "bridge/log_failure.h"

#include <exception>

#include "engine/core/runtime.h"

void LogCurrentFailure() {
  try {
    throw;
  } catch (const std::exception& e) {
    engine::Rt().log.Error(e.what());
  } catch (...) {
    engine::Rt().log.Error("unknown failure");
  }
}
