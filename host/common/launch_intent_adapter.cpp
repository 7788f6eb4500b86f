/*
 * Turns a host's reader function into the launch intent object the bridge expects. Each question
 * is one call to the reader, with nothing cached, and the status in the answer becomes a value, an
 * empty result or an exception carrying the reader's message.
 */
#include "host/common/launch_intent_adapter.h"

#include <stdexcept>
#include <string>

namespace host {
namespace {

class ReaderIntent : public LaunchIntent {
 public:
  explicit ReaderIntent(LaunchIntentReader reader) : reader_(std::move(reader)) {}

  bool HasExtras() override {
    // An empty key asks only whether there are extras.
    LaunchExtraRead read = reader_({});
    if (read.status == LaunchExtraRead::Status::ExtrasFailed) throw std::runtime_error(read.text);
    // Any status other than NoExtras counts as having extras, Missing included.
    return read.status != LaunchExtraRead::Status::NoExtras;
  }

  std::optional<std::string> GetString(std::string_view key) override {
    LaunchExtraRead read = reader_(key);
    switch (read.status) {
      case LaunchExtraRead::Status::Found:
        return read.text;
      case LaunchExtraRead::Status::Missing:
      case LaunchExtraRead::Status::NoExtras:
        return std::nullopt;
      case LaunchExtraRead::Status::ExtrasFailed:
      case LaunchExtraRead::Status::ReadFailed:
        break;
    }
    // Both failure statuses leave the switch and end here, so a failed read is not mistaken for an
    // absent key.
    throw std::runtime_error(read.text);
  }

 private:
  LaunchIntentReader reader_;
};

}  // namespace

std::shared_ptr<LaunchIntent> ReaderLaunchIntent(LaunchIntentReader reader) {
  return std::make_shared<ReaderIntent>(std::move(reader));
}

}  // namespace host
