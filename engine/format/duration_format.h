#pragma once
#include <string>
#include <string_view>

namespace engine {

// A time span in a custom pattern: "m", "mm" (minutes of the hour), "s", "ss" (seconds of the minute), "h", "hh",
// "d" (whole days), "f".."fffffff" (fractions, truncated), "\x" or 'quoted' for literal text; ':' and '.' may also
// stand unescaped. Negative spans print their magnitude. Seconds are truncated, not rounded: 59.9 s is "0:59".
std::string FormatDuration(double seconds, std::string_view pattern);
void FormatDurationTo(std::string& out, double seconds, std::string_view pattern);

}  // namespace engine
