/*
 * Turns command-line arguments into options in one left-to-right pass, stopping at the first
 * problem with a message in the result's error. Number parsing is strict: the whole text has to be
 * consumed. Rules that link several options are checked after the pass, so the order of the
 * arguments does not matter.
 */
#include "host/cli/cli_options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/wall_clock.h"

namespace host {
namespace {

// from_chars stops at the first character it can't use, so the end check is what rejects "12x".
// Empty text, a leading space or "+", and values too large for T fail too, as does "-1" for an
// unsigned T.
template <class T>
std::optional<T> ParseWhole(std::string_view s) {
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> ParseReal(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars accepts "inf" and "nan" as numbers, hence the finite check.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// Expects the arguments without the program name, which would be taken for the script.
ParsedOptions ParseCliOptions(const std::vector<std::string_view>& args) {
  ParsedOptions out;
  CliOptions& o = out.options;
  // Presence is tracked apart from the values, because the checks after the loop ask whether an
  // option was given at all.
  bool haveScript = false, haveTarget = false, havePower = false;
  auto fail = [&](std::string message) {
    out.error = std::move(message);
    return out;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // An option that reads value below must be listed here, or it would see empty text. The next
    // argument is taken whatever it looks like: "--game --training" asks for a game called
    // "--training".
    const bool takesValue = arg == "--seed" || arg == "--dt" || arg == "--screen" || arg == "--utc" ||
                            arg == "--backend" || arg == "--launch-extra" || arg == "--game" || arg == "--target" ||
                            arg == "--power";
    std::string_view value;
    if (takesValue) {
      if (i + 1 >= args.size()) return fail(std::string(arg) + " needs a value");
      value = args[++i];
    }
    if (arg == "--seed") {
      auto v = ParseWhole<uint32_t>(value);
      if (!v) return fail("--seed needs a whole number from 0 to 4294967295");
      o.seed = *v;
    } else if (arg == "--dt") {
      auto v = ParseReal(value);
      if (!v || *v <= 0 || *v > 1) return fail("--dt needs a step in seconds above 0 and at most 1");
      o.dt = *v;
    } else if (arg == "--screen") {
      auto x = value.find('x');
      // For "1080x1920" the x is at 4, giving "1080" and "1920". A second x, as in "10x20x30",
      // fails because "20x30" is not a whole number.
      auto w = x == std::string_view::npos ? std::nullopt : ParseWhole<int>(value.substr(0, x));
      auto h = x == std::string_view::npos ? std::nullopt : ParseWhole<int>(value.substr(x + 1));
      if (!w || !h || *w <= 0 || *h <= 0) return fail("--screen needs WIDTHxHEIGHT in pixels, e.g. 1080x1920");
      o.screenWidth = *w;
      o.screenHeight = *h;
    } else if (arg == "--utc") {
      auto t = engine::WallClock::ParseIso8601(value);
      if (!t) return fail("--utc needs a UTC time like 2026-01-01T00:00:00Z");
      o.utcTicks = *t;
    } else if (arg == "--backend") {
      if (value.empty()) return fail("--backend needs a base URL");
      o.backend = std::string(value);
    } else if (arg == "--launch-extra") {
      // Splits at the first "=", so "k=a=b" gives the value "a=b". "k=" is a valid empty value,
      // and "=v" is refused.
      auto eq = value.find('=');
      if (eq == std::string_view::npos || eq == 0) return fail("--launch-extra needs KEY=VALUE");
      o.launchExtras.emplace_back(std::string(value.substr(0, eq)), std::string(value.substr(eq + 1)));
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--game") {
      // "|" separates the parts of host messages such as "launch|x", so an id can't contain one.
      if (value.empty() || value.find('|') != std::string_view::npos) return fail("--game needs a game id");
      o.game = std::string(value);
    } else if (arg == "--target") {
      // Parsed only to validate it; the text is kept as typed, so "007" stays "007".
      if (!ParseWhole<int32_t>(value)) return fail("--target needs a whole number");
      o.target = std::string(value);
      haveTarget = true;
    } else if (arg == "--training") {
      o.training = true;
    } else if (arg == "--power") {
      auto v = ParseReal(value);
      // Checked before narrowing: 1e39 is a valid double but beyond the range of float.
      if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return fail("--power needs a number");
      o.power = static_cast<float>(*v);
      havePower = true;
    } else if (arg.size() > 1 && arg.substr(0, 2) == "--") {
      // Needs two dashes, so an argument such as "-x" is taken as a script name.
      return fail("unknown option " + std::string(arg));
    } else {
      if (haveScript) return fail("only one script can be given");
      o.script = std::string(arg);
      haveScript = true;
    }
  }
  if (o.game) {
    if (haveScript) return fail("--game plays one match and takes no script");
    if (haveTarget && o.training) return fail("--target is for a challenge, not with --training");
  } else if (haveTarget || havePower || o.training) {
    return fail("--target, --training and --power go with --game");
  }
  return out;
}

}  // namespace host
