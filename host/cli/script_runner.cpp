/*
 * Executes parsed script lines against a HostSession and turns what the session reports into
 * output lines. The constructor installs the callbacks, so events, log lines and requests reach
 * the writer while a message or a tick is being handled. Waiting works through the same path:
 * RunUntil stores a prefix and ticks, and OnEvent sets the flag that ends its loop. The frame
 * budget is shared by all the loops that tick.
 */
#include "host/cli/script_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "host/cli/output_lines.h"

namespace host {

// The callbacks capture this, so the runner has to stay at one address and must not be destroyed
// while the session can still call them.
ScriptRunner::ScriptRunner(HostSession& session, LineWriter write) : session_(session), write_(std::move(write)) {
  session_.SetEventSink([this](std::string_view text) { OnEvent(text); });
  session_.SetLogSink([this](engine::LogLevel level, std::string_view text) { write_(LogLine(level, text)); });
  session_.SetRequestObserver([this](std::string_view method, std::string_view url, std::string_view body) {
    write_(HttpLine(method, url, body));
  });
}

void ScriptRunner::OnEvent(std::string_view text) {
  write_(EventLine(text));
  // substr stops at the end of a shorter text, which then simply fails to match. An empty prefix
  // matches the first event.
  if (waiting_ && text.substr(0, untilPrefix_.size()) == untilPrefix_) matched_ = true;
  if (watcher_) watcher_(text);
}

long long ScriptRunner::FramesFor(double seconds) const {
  // Far beyond any script, and still a number llround can give back.
  constexpr double kMaxFrames = 1e15;
  // At a step of 1/60, 0.2 seconds gives 12 frames; less than half a step rounds to none. The cap
  // is applied before rounding, because llround has no defined result beyond the range of long
  // long.
  return std::llround(std::min(seconds / session_.Runtime().Step(), kMaxFrames));
}

void ScriptRunner::RunFrames(long long frames) {
  // A budget of -1 means no limit, so it passes this test and is never counted down; 0 means used
  // up.
  for (long long i = 0; i < frames && frameBudget_ != 0; ++i) {
    if (frameBudget_ > 0) --frameBudget_;
    session_.Tick();
  }
}

bool ScriptRunner::RunUntil(std::string_view prefix, double seconds) {
  if (session_.Paused()) {
    // The whole time is spent at once, as no tick could bring the awaited event.
    session_.Runtime().AdvanceWallClock(seconds);
    return false;
  }
  untilPrefix_.assign(prefix);
  waiting_ = true;
  // Cleared for each wait, so an event sent before this call does not satisfy it.
  matched_ = false;
  const long long frames = FramesFor(seconds);
  // A pause during the wait ends it early, and so does an exhausted budget; both count as a
  // timeout unless the event has already come.
  for (long long i = 0; i < frames && !matched_ && frameBudget_ != 0 && !session_.Paused(); ++i) {
    if (frameBudget_ > 0) --frameBudget_;
    session_.Tick();
  }
  // Events from later lines no longer touch matched_.
  waiting_ = false;
  return matched_;
}

ScriptRunner::Status ScriptRunner::RunLine(std::string_view raw, std::string& error) {
  ParsedLine parsed = ParseScriptLine(raw);
  if (parsed.Bad()) {
    error = parsed.error;
    return Status::BadLine;
  }
  // Blank lines and comments succeed without running a frame.
  if (!parsed.line) return Status::Continue;
  return Run(*parsed.line, error);
}

ScriptRunner::Status ScriptRunner::Run(const ScriptLine& line, std::string& error) {
  engine::Runtime& rt = session_.Runtime();
  // Looked up on use, so lines without input never ask the runtime for its input system.
  auto input = [&rt]() -> engine::Input& { return rt.System<engine::Input>(); };
  auto at = [](double x, double y) { return engine::Vector2{static_cast<float>(x), static_cast<float>(y)}; };
  switch (line.op) {
    case ScriptOp::Command:
      session_.OnMessage(line.text);
      break;
    case ScriptOp::Frames:
      RunFrames(line.frames);
      break;
    case ScriptOp::Seconds:
      // A paused session gets the time on the wall clock instead of as frames.
      if (session_.Paused())
        rt.AdvanceWallClock(line.seconds);
      else
        RunFrames(FramesFor(line.seconds));
      break;
    case ScriptOp::Until:
      if (!RunUntil(line.text, line.seconds)) return Status::TimedOut;
      break;
    case ScriptOp::Tap:
      // Input lines run no frame themselves; a later @frames, @seconds or @until gives the game
      // time to react.
      input().InjectTap(at(line.x1, line.y1));
      break;
    case ScriptOp::Press:
      input().InjectPress(at(line.x1, line.y1));
      break;
    case ScriptOp::Move:
      input().InjectMove(at(line.x1, line.y1));
      break;
    case ScriptOp::Release:
      input().InjectRelease(at(line.x1, line.y1));
      break;
    case ScriptOp::Swipe:
      input().InjectSwipeSeconds(at(line.x1, line.y1), at(line.x2, line.y2), static_cast<float>(line.seconds));
      break;
    case ScriptOp::Tilt:
      input().InjectTilt(static_cast<float>(line.x1));
      break;
    case ScriptOp::Key: {
      engine::KeyCode key = engine::KeyCodeFromName(line.text);
      // Key names are checked here and not in the parser, so an unknown one is reported only when
      // its line is reached.
      if (key == engine::KeyCode::None) {
        error = "unknown key " + line.text;
        return Status::BadLine;
      }
      input().InjectKeyPress(key);
      break;
    }
    case ScriptOp::Autoplay:
      session_.SetAutoplay(line.autoplay);
      break;
    case ScriptOp::Pause:
      session_.Pause(true);
      break;
    case ScriptOp::Resume:
      session_.Pause(false);
      break;
    case ScriptOp::Focus:
      session_.Focus(line.flag);
      break;
    case ScriptOp::Quit:
      session_.Quit();
      break;
    case ScriptOp::Net:
      session_.SetNetworkReachable(line.flag);
      break;
  }
  return Status::Continue;
}

}  // namespace host
