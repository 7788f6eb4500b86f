#pragma once
#include <functional>
#include <string_view>

namespace engine {

class Log;

// The one outgoing path for event texts to the host. Synchronous; a failing host call is logged and contained, and
// an event sent while no host is attached is logged as a warning, so none vanishes unseen.
class HostChannel {
 public:
  using Sink = std::function<void(std::string_view)>;
  explicit HostChannel(Log& log) : log_(log) {}
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  bool HasSink() const { return static_cast<bool>(sink_); }
  // False when there is no host or its call failed.
  bool Send(std::string_view text);

 private:
  Log& log_;
  Sink sink_;
};

}  // namespace engine
