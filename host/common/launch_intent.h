#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// What reading one extra of the app's launch intent gave.
struct LaunchExtraRead {
  enum class Status {
    Found,         // text holds the value
    Missing,       // the extras lack the key
    NoExtras,      // the intent carries no extras
    ExtrasFailed,  // reading the extras failed; text holds the failure's message
    ReadFailed,    // reading the key failed; text holds the failure's message
  };
  Status status = Status::NoExtras;
  std::string text;
};

// Reads one extra when a scene asks for it. Throws when the intent itself cannot be reached.
using LaunchIntentReader = std::function<LaunchExtraRead(std::string_view key)>;

// A reader over extras known up front (the command line, the C interface); no value means no extras at all.
LaunchIntentReader FixedLaunchExtras(std::optional<std::map<std::string, std::string, std::less<>>> extras);

}  // namespace host
