#pragma once
#include <jni.h>

#include <string_view>

#include "host/common/launch_intent.h"

namespace host {

// Reads one extra of the activity's launch intent: getIntent, then getExtras, then getString(key); an empty key stops after
// getExtras. A failure of
// getExtras or getString is given back with its message; a failure to reach the intent throws.
LaunchExtraRead ReadLaunchExtra(JNIEnv* env, jobject activity, std::string_view key);

}  // namespace host
