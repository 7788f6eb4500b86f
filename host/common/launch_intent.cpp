/*
 * Makes a launch intent reader over a fixed set of extras: no map at all reads as NoExtras, a map
 * without the key as Missing.
 */
#include "host/common/launch_intent.h"

namespace host {

LaunchIntentReader FixedLaunchExtras(std::optional<std::map<std::string, std::string, std::less<>>> extras) {
  return [extras = std::move(extras)](std::string_view key) {
    if (!extras) return LaunchExtraRead{LaunchExtraRead::Status::NoExtras, {}};
    auto it = extras->find(key);
    if (it == extras->end()) return LaunchExtraRead{LaunchExtraRead::Status::Missing, {}};
    return LaunchExtraRead{LaunchExtraRead::Status::Found, it->second};
  };
}

}  // namespace host
