#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "bridge/game_catalog.h"

namespace host {

enum class ScriptOp {
  Command,  // one host command, as the host app would send it
  Frames,
  Seconds,
  Until,
  Tap,
  Press,
  Move,
  Release,
  Swipe,
  Tilt,
  Key,
  Autoplay,
  Pause,
  Resume,
  Focus,
  Quit,
  Net,
};

// One script line, parsed. Which fields mean something depends on the op.
struct ScriptLine {
  ScriptOp op = ScriptOp::Command;
  std::string text;         // the command, the @until prefix or the key name
  long long frames = 0;     // @frames
  double seconds = 0;       // @seconds, @until's limit, @swipe's length
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // input positions in screen pixels; @tilt uses x1
  AutoplayMode autoplay = AutoplayMode::Off;
  bool flag = false;        // @focus 1, @net on
};

struct ParsedLine {
  std::optional<ScriptLine> line;  // empty for a blank line or a comment
  std::string error;               // set for a bad line
  bool Bad() const { return !error.empty(); }
};

inline constexpr double kDefaultUntilSeconds = 300;
inline constexpr double kDefaultSwipeSeconds = 0.1;

// Parses one line of a script (without its line break).
ParsedLine ParseScriptLine(std::string_view raw);

}  // namespace host
