/*
 * Turns one line of script text into a ScriptLine, an error message, or neither when there is
 * nothing to run. The first character decides the path: '#' is skipped, '@' goes to the directive
 * parser, and other text becomes a command as it stands. The directive parser splits the line into
 * words, checks their count before reading them, and fills just the fields its op uses. Nothing is
 * executed and no state is kept between lines.
 */
#include "host/cli/script_line.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace host {
namespace {

// A line feed is absent because lines arrive without their break.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into s, so they are valid only as long as its characters are; text that must
// last is copied into a std::string.
std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    // Trailing blanks leave start at the end of the text, and the test keeps an empty word from
    // being added.
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// The whole word has to be a number: "12px" stops at 'p' and is refused. The finite check is
// needed because from_chars also accepts "inf" and "nan".
std::optional<double> ParseNumber(std::string_view word) {
  double v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Whole numbers only: "2.5" stops at the point and is refused, as are negative values and values
// too large for long long.
std::optional<long long> ParseCount(std::string_view word) {
  long long v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || end != word.data() + word.size() || v < 0) return std::nullopt;
  return v;
}

// The message must not be empty, since ParsedLine::Bad() recognises an error by its text.
ParsedLine Bad(std::string message) { return {std::nullopt, std::move(message)}; }

ParsedLine Ok(ScriptLine line) { return {std::move(line), {}}; }

// Reads one number per slot, starting at words[first].
bool ReadNumbers(const std::vector<std::string_view>& words, size_t first, std::initializer_list<double*> slots) {
  // There is no bounds check here, so callers compare the word count first and rely on || to skip
  // this call when it is wrong.
  size_t i = first;
  for (double* slot : slots) {
    auto v = ParseNumber(words[i++]);
    // Slots filled before the failure keep their new values; callers then return an error and drop
    // the line.
    if (!v) return false;
    *slot = *v;
  }
  return true;
}

ParsedLine ParseDirective(std::string_view raw) {
  auto words = SplitWords(raw);
  // The caller passes only text starting with '@', so there is at least one word.
  const std::string_view name = words[0];
  const size_t args = words.size() - 1;
  ScriptLine line;
  auto wrongArgs = [&](const char* usage) { return Bad(std::string("usage: ") + usage); };

  if (name == "@frames") {
    if (args != 1) return wrongArgs("@frames N");
    auto n = ParseCount(words[1]);
    if (!n) return Bad("@frames needs a whole number of frames, 0 or more");
    line.op = ScriptOp::Frames;
    line.frames = *n;
    return Ok(line);
  }
  if (name == "@seconds") {
    if (args != 1) return wrongArgs("@seconds S");
    auto s = ParseNumber(words[1]);
    if (!s || *s < 0) return Bad("@seconds needs a number of seconds, 0 or more");
    line.op = ScriptOp::Seconds;
    line.seconds = *s;
    return Ok(line);
  }
  if (name == "@until") {
    if (args != 1 && args != 2) return wrongArgs("@until PREFIX [S]");
    line.op = ScriptOp::Until;
    // The prefix is a single word, so it cannot contain a blank; a second argument is read as the
    // time limit.
    line.text = std::string(words[1]);
    line.seconds = kDefaultUntilSeconds;
    if (args == 2) {
      auto s = ParseNumber(words[2]);
      if (!s || *s < 0) return Bad("@until needs a number of seconds, 0 or more");
      line.seconds = *s;
    }
    return Ok(line);
  }
  struct PointOp {
    std::string_view name;
    ScriptOp op;
  };
  // These four directives take the same X Y pair, so a table supplies the op and one block does
  // the parsing.
  static constexpr PointOp kPointOps[] = {{"@tap", ScriptOp::Tap},
                                          {"@press", ScriptOp::Press},
                                          {"@move", ScriptOp::Move},
                                          {"@release", ScriptOp::Release}};
  for (const auto& p : kPointOps) {
    if (name != p.name) continue;
    if (args != 2 || !ReadNumbers(words, 1, {&line.x1, &line.y1}))
      return Bad(std::string(p.name) + " needs X Y in screen pixels");
    line.op = p.op;
    return Ok(line);
  }
  if (name == "@swipe") {
    // Four arguments leave the default length of 0.1 seconds in place; a fifth replaces it.
    if ((args != 4 && args != 5) || !ReadNumbers(words, 1, {&line.x1, &line.y1, &line.x2, &line.y2}))
      return wrongArgs("@swipe X1 Y1 X2 Y2 [S]");
    line.op = ScriptOp::Swipe;
    line.seconds = kDefaultSwipeSeconds;
    if (args == 5) {
      auto s = ParseNumber(words[5]);
      // Zero is refused here, unlike in @seconds and @until.
      if (!s || *s <= 0) return Bad("@swipe needs a length in seconds above 0");
      line.seconds = *s;
    }
    return Ok(line);
  }
  if (name == "@tilt") {
    if (args != 1 || !ReadNumbers(words, 1, {&line.x1})) return wrongArgs("@tilt X");
    line.op = ScriptOp::Tilt;
    return Ok(line);
  }
  if (name == "@key") {
    if (args != 1) return wrongArgs("@key NAME");
    line.op = ScriptOp::Key;
    line.text = std::string(words[1]);
    return Ok(line);
  }
  if (name == "@autoplay") {
    if (args != 1) return wrongArgs("@autoplay on|off|power");
    line.op = ScriptOp::Autoplay;
    if (words[1] == "on")
      line.autoplay = AutoplayMode::Play;
    else if (words[1] == "off")
      line.autoplay = AutoplayMode::Off;
    else if (words[1] == "power")
      line.autoplay = AutoplayMode::Power;
    else
      return wrongArgs("@autoplay on|off|power");
    return Ok(line);
  }
  if (name == "@focus") {
    if (args != 1 || (words[1] != "0" && words[1] != "1")) return wrongArgs("@focus 0|1");
    line.op = ScriptOp::Focus;
    line.flag = words[1] == "1";
    return Ok(line);
  }
  if (name == "@net") {
    if (args != 1 || (words[1] != "on" && words[1] != "off")) return wrongArgs("@net on|off");
    line.op = ScriptOp::Net;
    line.flag = words[1] == "on";
    return Ok(line);
  }
  struct BareOp {
    std::string_view name;
    ScriptOp op;
  };
  static constexpr BareOp kBareOps[] = {
      {"@pause", ScriptOp::Pause}, {"@resume", ScriptOp::Resume}, {"@quit", ScriptOp::Quit}};
  for (const auto& b : kBareOps) {
    if (name != b.name) continue;
    if (args != 0) return Bad(std::string(b.name) + " takes no arguments");
    line.op = b.op;
    return Ok(line);
  }
  // Names are compared exactly, including case, so "@Tap" ends here.
  return Bad("unknown directive " + std::string(name));
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view raw) {
  // A file written with CRLF line ends still reads line by line.
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  bool blank = true;
  for (char c : raw) blank = blank && IsBlank(c);
  // A default ParsedLine has neither a line nor an error, which the runner takes as nothing to do.
  if (blank) return {};
  if (raw.front() == '#') return {};
  // Only the very first character counts: " @frames 2" with a leading space is sent as a command.
  if (raw.front() == '@') return ParseDirective(raw);
  ScriptLine line;
  line.op = ScriptOp::Command;
  // Kept whole, with inner and trailing blanks, because a command is not split into words.
  line.text = std::string(raw);
  return Ok(std::move(line));
}

}  // namespace host
