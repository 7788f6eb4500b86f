/*
 * Copies one launch extra into the backend client at scene start; a failing read is logged and
 * does not stop the scene.
 */
#include "bridge/data_native_app.h"

#include <exception>
#include <optional>
#include <string>

#include "bridge/launch_intent.h"
#include "bridge/log_failure.h"
#include "bridge/sdk_controller.h"

void DataNativeApp::Start() {
  LaunchIntent* intent = GetLaunchIntent(engine::Rt());
  if (!intent) return;
  try {
    if (!intent->HasExtras()) return;
  } catch (...) {
    LogCurrentFailure();
    return;
  }
  std::optional<std::string> challengeId;
  try {
    challengeId = intent->GetString("challenge_id");
  } catch (...) {
    LogCurrentFailure();
    // An empty string marks a failed read, while an absent extra stays nullopt.
    challengeId = std::string();
  }
  if (SDKController* sdk = SDKController::Instance()) sdk->challenge_id = challengeId;
}
