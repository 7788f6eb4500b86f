/*
 * Turns raw bytes into a bounded list of script lines and command texts, and prints such a list as
 * a script. A Decoder reads an opening launch, then one op at a time, and each op's case takes its
 * own arguments and appends steps. All helpers share one ByteReader, so the order in which they
 * read is the encoding itself: reading two arguments the other way round changes what existing
 * inputs play. FuzzScript works on the finished steps alone and turns into comments the texts that
 * would not survive as script lines.
 */
#include "host/fuzz/fuzz_program.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "host/cli/script_line.h"

namespace host {
namespace {

// An op byte is taken modulo Count (27), so 30 means Launch, as 3 does. Reordering shifts the
// meaning of stored inputs, and so does adding an op at the end, since the modulus grows.
enum class Op : uint8_t {
  Frames,
  Seconds,
  Until,
  Launch,
  Challenge,
  Training,
  Powers,
  Names,
  Background,
  Resume,
  Retry,
  Settings,
  Absence,
  Pause,
  Focus,
  Quit,
  Net,
  Autoplay,
  Tap,
  Press,
  Move,
  Release,
  Swipe,
  Tilt,
  Key,
  RawCommand,
  RawLine,
  Count,
};

// Values that sit on the edges the code under test cares about, so the fuzzer need not find them by chance.
constexpr std::array<std::string_view, 5> kEvents = {"gameReady", "start", "end|", "ghostEnd", "usedPower"};
// Games are picked by index modulo their number, so a seed keeps its game when more are installed; the top byte
// values name none.
constexpr uint8_t kNoGame = 0xff;
constexpr std::array<std::string_view, 2> kOtherGameIds = {"", "no_such_game"};
constexpr std::array<std::string_view, 4> kChallengeIds = {"local", "c1", "", "id with spaces"};
// Holds both ends of the 32-bit range, a number beyond it, and texts that are no plain integer.
// The table's size is part of the encoding, because PickOrInt16 takes the index just past it as
// "read a number".
constexpr std::array<std::string_view, 14> kTargets = {"10", "1",  "0",          "3",           "-1",
                                                       "-12", "30", "2147483647", "-2147483648", "99999999999",
                                                       "abc", "",   "  7  ",      "1e10"};
constexpr std::array<std::string_view, 4> kPowerTypes = {"power_1", "power_2", "", "power_1 "};
// These go into the JSON unquoted, so the entry with its own quotes is a JSON string and others
// are null, a boolean or an array. 1e39 is too large for a float, and 1e-45 lands on the smallest
// one above zero.
constexpr std::array<std::string_view, 14> kPowerValues = {"5",          "1",    "0",         "-1",   "3.5",
                                                           "1e10",       "1e39", "-1e39",     "1e-45", "2147483648",
                                                           "\"5\"",      "null", "true",      "[]"};
constexpr std::array<std::string_view, 6> kNames = {"Player", "Opponent", "", "Ann Lee", "\xc3\x89lo\xc3\xafse",
                                                    "a name far longer than any screen shows in one line"};
constexpr std::array<std::string_view, 5> kSettings = {"settings|sound|on", "settings|sound|off",
                                                       "settings|sound|maybe", "settings|vibration|on", "language|fr"};
// Seconds away: around the hoop's 30, 60 and 90 second marks, and much longer.
constexpr std::array<std::string_view, 10> kAbsences = {"1", "5", "29", "31", "61", "89", "91", "100", "600", "86400"};
constexpr std::array<std::string_view, 3> kAutoplay = {"off", "on", "power"};
constexpr std::array<std::string_view, 9> kKeys = {"Space",     "Return",  "Escape", "LeftArrow", "RightArrow",
                                                   "UpArrow",   "DownArrow", "A",    "Alpha1"};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Done() const { return pos_ >= bytes_.size(); }
  // Past the end this yields 0 without moving, so an op cut short still decodes, with zeros for
  // its missing arguments.
  uint8_t Next() { return Done() ? 0 : bytes_[pos_++]; }
  int16_t NextInt16() {
    // Low byte first: 0x2c 0x01 gives 300. It is read in its own statement because the operands of
    // | have no fixed order of evaluation.
    const uint8_t low = Next();
    return static_cast<int16_t>(low | (Next() << 8));
  }
  // The length is an upper limit: text stops at the end of the input and is not padded with zeros.
  std::string Text(size_t length) {
    std::string text;
    while (text.size() < length && !Done()) text.push_back(static_cast<char>(Next()));
    return text;
  }
  template <size_t N>
  std::string_view Pick(const std::array<std::string_view, N>& table) {
    return table[Next() % N];
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

std::string Number(double v) {
  // The shortest form that reads back as the same double takes at most 24 characters, so the
  // buffer suffices and the error code is not needed.
  char buf[32];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

// A little past each edge of the screen, so touches just off it are tried too.
std::string Coordinate(uint8_t b, float extent) {
  // Maps 0..255 onto -5% to 105% of the extent: for 1080, 0 gives -54, 128 gives 542 and 255 gives
  // 1134.
  return std::to_string(std::lround((b / 255.0 * 1.1 - 0.05) * extent));
}

// Keeps a reference to the world, which must outlive Run, and gives its steps away at the end, so
// one Decoder decodes one input.
class Decoder {
 public:
  Decoder(std::span<const uint8_t> bytes, const FuzzWorld& world) : in_(bytes), world_(world) {}

  std::vector<FuzzStep> Run() {
    // An empty input reads 0 here and so launches the first game, if there is one.
    const uint8_t first = in_.Next();
    if (first != kNoGame && !world_.gameIds.empty()) {
      Command("launch|" + world_.gameIds[first % world_.gameIds.size()] + "|debug");
      Line("@until gameReady 5");
    }
    while (!in_.Done() && steps_.size() < kMaxFuzzSteps)
      Step(static_cast<Op>(in_.Next() % static_cast<int>(Op::Count)));
    // The limit is tested between ops, and one op adds up to three steps: an absence begun at 95
    // ends at 98. The cut back to 96 can then leave a "@pause" without its "@resume".
    if (steps_.size() > kMaxFuzzSteps) steps_.resize(kMaxFuzzSteps);
    return std::move(steps_);
  }

 private:
  void Line(std::string text) { steps_.push_back({FuzzStep::Kind::Line, std::move(text)}); }
  void Command(std::string text) { steps_.push_back({FuzzStep::Kind::Android, std::move(text)}); }
  std::string X() { return Coordinate(in_.Next(), world_.screenWidth); }
  std::string Y() { return Coordinate(in_.Next(), world_.screenHeight); }
  std::string Point() {
    // x is read in a statement of its own; inside one expression the compiler could read y first
    // and swap the coordinates.
    std::string x = X();
    return x + " " + Y();
  }

  std::string GameId() {
    const uint8_t b = in_.Next();
    const size_t others = kOtherGameIds.size();
    // The top values are kept for the ids that name no game: 254 gives the empty id, 255
    // "no_such_game". With no games installed every byte picks one of these two.
    if (b >= 256 - others || world_.gameIds.empty()) return std::string(kOtherGameIds[b % others]);
    return world_.gameIds[b % world_.gameIds.size()];
  }

  template <size_t N>
  std::string PickOrInt16(const std::array<std::string_view, N>& table) {
    // One choice more than the table has: with the 14 targets, index 14 reads two further bytes as
    // the number, so 14, 0xff, 0xff gives "-1".
    const size_t i = in_.Next() % (N + 1);
    return i < N ? std::string(table[i]) : std::to_string(in_.NextInt16());
  }

  std::string Name() {
    const uint8_t b = in_.Next();
    // Remainders 0 to 5 pick from the table; 6 and 7 read a length byte and up to 15 raw bytes,
    // which may hold a '|' and so add fields to the command.
    return b % 8 < kNames.size() ? std::string(kNames[b % 8]) : in_.Text(in_.Next() % 16);
  }

  std::string PowersBody() {
    const uint8_t b = in_.Next();
    if (b % 8 == 7) return in_.Text(in_.Next() % 64);  // for the JSON reader itself
    std::string body = "{\"powers\":[";
    // The same byte gives the number of powers, 0 to 3: 5 gives one, 3 gives three, while 7 has
    // already gone to raw text.
    for (int i = 0, n = b % 4; i < n; ++i) {
      if (i > 0) body += ",";
      const std::string_view type = in_.Pick(kPowerTypes);
      body += "{\"type\":\"" + std::string(type) + "\",\"value\":" + PickOrInt16(kPowerValues) + "}";
    }
    return body + "]}";
  }

  void Step(Op op) {
    switch (op) {
      case Op::Frames: {
        const uint8_t b = in_.Next();
        // Bytes below 192 wait 1 to 32 frames; the rest make long waits in steps of 32, from 64
        // for 192 to 2080 for 255.
        Line("@frames " + std::to_string(b < 192 ? 1 + b % 32 : 32 * (b - 190)));
        break;
      }
      case Op::Seconds:
        Line("@seconds " + Number((1 + in_.Next() % 20) * 0.25));
        break;
      case Op::Until: {
        const std::string_view event = in_.Pick(kEvents);
        Line("@until " + std::string(event) + " " + std::to_string(1 + in_.Next() % 10));
        break;
      }
      case Op::Launch: {
        std::string id = GameId();
        const uint8_t b = in_.Next();
        static constexpr std::array<std::string_view, 4> kEnvironments = {"|debug", "|prod", "", "|staging"};
        Command("launch|" + id + std::string(kEnvironments[b % 4]));
        // Bit 2 skips the wait, so that the next ops reach a game still loading: 0 waits and 4
        // does not, both with "|debug".
        if ((b & 4) == 0) Line("@until gameReady 5");
        break;
      }
      case Op::Challenge: {
        const std::string_view id = in_.Pick(kChallengeIds);
        Command("challenge|" + std::string(id) + "|" + PickOrInt16(kTargets));
        break;
      }
      case Op::Training:
        Command("training");
        break;
      case Op::Powers:
        Command("powers|" + PowersBody());
        break;
      case Op::Names: {
        std::string player = Name();
        Command("names|" + player + "|" + Name());
        break;
      }
      case Op::Background:
        Command("appInBackground");
        break;
      case Op::Resume:
        Command("appOnResume");
        break;
      case Op::Retry:
        Command("retry");
        break;
      case Op::Settings:
        Command(std::string(in_.Pick(kSettings)));
        break;
      case Op::Absence:
        Line("@pause");
        Line("@seconds " + std::string(in_.Pick(kAbsences)));
        Line("@resume");
        break;
      case Op::Pause:
        Line(in_.Next() & 1 ? "@pause" : "@resume");
        break;
      case Op::Focus:
        Line(in_.Next() & 1 ? "@focus 1" : "@focus 0");
        break;
      case Op::Quit:
        Line("@quit");
        break;
      case Op::Net:
        Line(in_.Next() & 1 ? "@net on" : "@net off");
        break;
      case Op::Autoplay:
        Line("@autoplay " + std::string(in_.Pick(kAutoplay)));
        break;
      case Op::Tap:
        Line("@tap " + Point());
        break;
      case Op::Press:
        Line("@press " + Point());
        break;
      case Op::Move:
        Line("@move " + Point());
        break;
      case Op::Release:
        Line("@release " + Point());
        break;
      case Op::Swipe: {
        std::string from = Point();
        std::string to = Point();
        // Lasts 0.05 to 0.8 seconds in steps of 0.05; a byte of 2 gives 0.15.
        Line("@swipe " + from + " " + to + " " + Number((1 + in_.Next() % 16) / 20.0));
        break;
      }
      case Op::Tilt:
        // The signed cast gives both directions: 192 becomes -64 and tilts by -1. The range is -2
        // to just under 2.
        Line("@tilt " + Number(static_cast<int8_t>(in_.Next()) / 64.0));
        break;
      case Op::Key:
        Line("@key " + std::string(in_.Pick(kKeys)));
        break;
      case Op::RawCommand: {
        const uint8_t b = in_.Next();
        // Bit 6 picks the entry point and the six bits below it the length: 67 sends three bytes
        // to the iOS one.
        steps_.push_back({b & 64 ? FuzzStep::Kind::Ios : FuzzStep::Kind::Android, in_.Text(b % 64)});
        break;
      }
      case Op::RawLine:
        // Up to 47 raw bytes, which may form a directive, a command or a line the reader refuses.
        Line(in_.Text(in_.Next() % 48));
        break;
      // Not reached, since Run reduces the byte modulo Count; it keeps the switch complete.
      case Op::Count:
        break;
    }
  }

  ByteReader in_;
  const FuzzWorld& world_;
  std::vector<FuzzStep> steps_;
};

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (char c : text) {
    // As a signed char, a byte from 0x80 up would be negative and pass for a control character;
    // unsigned, it is copied as it is.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
      // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape.
      out += "\\\\";
    } else if (u < 0x20 || u == 0x7f) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// Whether the script reader would hand this line to the entry point unchanged.
bool IsCommandLine(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  ParsedLine parsed = ParseScriptLine(text);
  return parsed.line && parsed.line->op == ScriptOp::Command && parsed.line->text == text;
}

}  // namespace

std::vector<FuzzStep> DecodeFuzzProgram(std::span<const uint8_t> bytes, const FuzzWorld& world) {
  return Decoder(bytes, world).Run();
}

std::string FuzzScript(const std::vector<FuzzStep>& steps) {
  std::string script;
  for (const FuzzStep& step : steps) {
    switch (step.kind) {
      case FuzzStep::Kind::Line:
        script += step.text.find('\n') == std::string::npos ? step.text : "# line: " + Escaped(step.text);
        break;
      case FuzzStep::Kind::Android:
        // A command text such as "@quit" would be replayed as a directive, so it is written as a
        // comment.
        script += IsCommandLine(step.text) ? step.text : "# android: " + Escaped(step.text);
        break;
      case FuzzStep::Kind::Ios:
        script += "# ios: " + Escaped(step.text);
        break;
    }
    script += '\n';
  }
  return script;
}

}  // namespace host
