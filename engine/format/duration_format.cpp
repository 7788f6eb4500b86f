/*
 * Writes a duration through a pattern of letters, quoted text and escapes. The seconds are rounded
 * once to whole ticks and every field is cut from that count, so the fields agree with each other.
 * Text is appended to the caller's string, which is not cleared; FormatDuration starts from an
 * empty one.
 */
#include "engine/format/duration_format.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

void AppendPadded(std::string& out, int64_t v, int width) {
  char tmp[24];
  int n = 0;
  // Digits come out last first and are pushed in reverse; the do loop makes zero print one digit.
  do {
    tmp[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int i = n; i < width; ++i) out.push_back('0');
  while (n > 0) out.push_back(tmp[--n]);
}

}  // namespace

void FormatDurationTo(std::string& out, double seconds, std::string_view pattern) {
  // NaN and infinity print as zero. The sign is dropped below, so -5 prints like 5.
  if (!std::isfinite(seconds)) seconds = 0;
  // Whole ticks of 100 ns, as a time span keeps them.
  int64_t ticks = static_cast<int64_t>(std::llround(std::fabs(seconds) * 1e7));
  const int64_t totalSeconds = ticks / 10000000;
  const int64_t fraction = ticks % 10000000;
  const int64_t days = totalSeconds / 86400;
  // Hours wrap at 24: 90000 seconds is 1 day and 1 hour.
  const int64_t hours = totalSeconds / 3600 % 24;
  const int64_t minutes = totalSeconds / 60 % 60;
  const int64_t secs = totalSeconds % 60;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'd':
        AppendPadded(out, days, static_cast<int>(run));
        break;
      case 'h':
        AppendPadded(out, hours, run >= 2 ? 2 : 1);
        break;
      case 'm':
        AppendPadded(out, minutes, run >= 2 ? 2 : 1);
        break;
      case 's':
        AppendPadded(out, secs, run >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F': {
        int digits = run > 7 ? 7 : static_cast<int>(run);
        int64_t f = fraction;
        // Cuts rather than rounds: 9876543 ticks under "ff" gives 98.
        for (int k = digits; k < 7; ++k) f /= 10;
        AppendPadded(out, f, digits);
        break;
      }
      case '\\':
        if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
        run = 2;
        break;
      case '\'':
      case '"': {
        size_t end = pattern.find(c, i + 1);
        // An unclosed quote runs to the pattern's end.
        if (end == std::string_view::npos) end = pattern.size();
        out.append(pattern.substr(i + 1, end - i - 1));
        run = end - i + 1;
        break;
      }
      default:
        out.push_back(c);
        run = 1;
        break;
    }
    // The loop's own ++i steps over the last character of the run.
    i += run - 1;
  }
}

std::string FormatDuration(double seconds, std::string_view pattern) {
  std::string out;
  FormatDurationTo(out, seconds, pattern);
  return out;
}

}  // namespace engine
