#pragma once
#include <string>

#include "engine/core/runtime.h"

namespace host {

// What a host hands the bridge when it starts.
struct BridgeHookup {
  std::string debugBaseUrl;
  std::string prodBaseUrl;
  std::string accessToken;
};

// Sets the bridge up in a runtime whose games are installed.
void InstallBridge(engine::Runtime& rt, BridgeHookup hookup);
// The two entry points, queued for the next frame.
void PostAndroidMessage(engine::Runtime& rt, std::string text);
void PostIosMessage(engine::Runtime& rt, std::string text);

}  // namespace host
