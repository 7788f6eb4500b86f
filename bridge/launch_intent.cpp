/*
 * Looks up launch extras in a table and holds the runtime's current intent. Setting another drops
 * this share of the old one, so don't keep GetLaunchIntent's pointer across that.
 */
#include "bridge/launch_intent.h"

namespace {
struct Installed {
  std::shared_ptr<LaunchIntent> intent;
};
}  // namespace

std::optional<std::string> MapLaunchIntent::GetString(std::string_view key) {
  auto it = extras_.find(key);
  if (it == extras_.end()) return std::nullopt;
  return it->second;
}

void SetLaunchIntent(engine::Runtime& rt, std::shared_ptr<LaunchIntent> intent) {
  rt.Statics<Installed>().intent = std::move(intent);
}

LaunchIntent* GetLaunchIntent(engine::Runtime& rt) { return rt.Statics<Installed>().intent.get(); }
