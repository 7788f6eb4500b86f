#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"

// The extras the host app was launched with. The Android host reads them from the activity's intent; the other
// hosts hand them in (MapLaunchIntent). Either call may throw when the host cannot read them.
class LaunchIntent {
 public:
  virtual ~LaunchIntent() = default;
  // False when the launch carried no extras.
  virtual bool HasExtras() = 0;
  // Empty when the extra is absent.
  virtual std::optional<std::string> GetString(std::string_view key) = 0;
};

// Extras given as a table (the C ABI, the command-line host's --launch-extra KEY=VALUE).
class MapLaunchIntent : public LaunchIntent {
 public:
  explicit MapLaunchIntent(std::map<std::string, std::string, std::less<>> extras) : extras_(std::move(extras)) {}
  bool HasExtras() override { return !extras_.empty(); }
  std::optional<std::string> GetString(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> extras_;
};

// The host's launch intent for this process; none (the default) means there is nothing to read.
void SetLaunchIntent(engine::Runtime& rt, std::shared_ptr<LaunchIntent> intent);
LaunchIntent* GetLaunchIntent(engine::Runtime& rt);
