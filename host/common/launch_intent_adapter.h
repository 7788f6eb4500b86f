#pragma once
#include <memory>

#include "bridge/launch_intent.h"
#include "host/common/launch_intent.h"

namespace host {

// The bridge's launch intent over a host's per-key reader (the JNI side answers through one). A read that failed
// throws with the reader's message, which the bridge logs.
std::shared_ptr<LaunchIntent> ReaderLaunchIntent(LaunchIntentReader reader);

}  // namespace host
