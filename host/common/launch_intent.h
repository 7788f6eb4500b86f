#pragma once
#include <functional>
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

// Reads one extra when a scene asks for it; an empty key asks only whether there are extras (Found when there
// are). Throws when the intent itself cannot be reached.
using LaunchIntentReader = std::function<LaunchExtraRead(std::string_view key)>;

}  // namespace host
