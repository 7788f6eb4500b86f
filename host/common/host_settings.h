#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace host {

// What a host decides when it creates a runtime. The backend settings are secrets and endpoints: they stay
// settings, and are never logged.
struct HostSettings {
  engine::RuntimeConfig runtime;
  std::string debugBaseUrl;  // empty: requests are not sent and fail as an unreachable server would
  std::string prodBaseUrl;
  std::string accessToken;
  std::optional<int64_t> utcTicks;  // the wall clock at start
};

}  // namespace host
