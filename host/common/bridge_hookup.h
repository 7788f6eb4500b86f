#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "host/common/launch_intent.h"

namespace host {

// What a host hands the bridge: backend settings and its launch intent.
struct BridgeHookup {
  std::string debugBaseUrl;
  std::string prodBaseUrl;
  std::string accessToken;
  // No value: there is no launch intent on this platform.
  std::function<std::optional<LaunchExtraRead>(std::string_view key)> readLaunchExtra;
};

// Sets the bridge up in a runtime whose games are installed.
void InstallBridge(engine::Runtime& rt, BridgeHookup hookup);
// The two entry points, queued for the next frame.
void PostAndroidMessage(engine::Runtime& rt, std::string text);
void PostIosMessage(engine::Runtime& rt, std::string text);

}  // namespace host
