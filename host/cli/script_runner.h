#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "host/cli/script_line.h"
#include "host/common/host_session.h"

namespace host {

// Runs script lines against a session and writes the session's events, log lines and backend requests as output
// lines, in the order they happen.
class ScriptRunner {
 public:
  enum class Status { Continue, TimedOut, BadLine };
  using LineWriter = std::function<void(const std::string& line)>;

  ScriptRunner(HostSession& session, LineWriter write);
  ScriptRunner(const ScriptRunner&) = delete;

  // Stops a runaway script (fuzzing): once this many frames ran in all, frame lines run none.
  void SetFrameBudget(long long frames) { frameBudget_ = frames; }
  // What is left of the budget; -1 without one.
  long long FrameBudget() const { return frameBudget_; }

  // One line of the script, without its line break. On BadLine, error says why.
  Status RunLine(std::string_view raw, std::string& error);
  Status Run(const ScriptLine& line, std::string& error);

  // Frames until an event starting with prefix is sent, for at most the given simulated seconds; false when they
  // pass first. While paused no frame runs, so the time passes away from the app and the wait fails.
  bool RunUntil(std::string_view prefix, double seconds);
  void RunFrames(long long frames);

  HostSession& Session() { return session_; }
  // Sees every event after it was written out.
  void SetEventWatcher(std::function<void(std::string_view text)> watcher) { watcher_ = std::move(watcher); }

 private:
  long long FramesFor(double seconds) const;
  void OnEvent(std::string_view text);

  HostSession& session_;
  LineWriter write_;
  std::function<void(std::string_view)> watcher_;
  long long frameBudget_ = -1;
  std::string untilPrefix_;
  bool waiting_ = false;
  bool matched_ = false;
};

}  // namespace host
