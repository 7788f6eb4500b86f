/*
 * Rethrows the exception being handled to learn its type, then logs its message, or a fixed text
 * for anything not derived from std::exception.
 */
#include "bridge/log_failure.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

void LogCurrentFailure() {
  try {
    // With no exception being handled, a bare throw ends the process through std::terminate.
    throw;
  } catch (const std::exception& e) {
    engine::Debug::LogError(e.what());
  } catch (...) {
    engine::Debug::LogError("unknown failure");
  }
}
