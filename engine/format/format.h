#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/format/format_arg.h"

namespace engine {

// Composite formatting with invariant culture: "{index[,alignment][:format]}" with "{{" and "}}" for braces.
// Arguments format as:
//   integers   "{0}" decimal; "D2" zero-padded; "N2" grouped with two decimals; custom ("00", "0.0", "#,##0")
//   floats     "{0}" shortest text that reads back the same value ("2.9", "1E+15"); "F2", "N2"; custom
//              ("0" rounds half away from zero, so 45.5 gives "46" and 0.456 * 100 gives "46")
//   booleans   "True" / "False"
//   texts      as they are
// A malformed format or an index without an argument appends the offending item as written and goes on.
void FormatTo(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  std::string out;
  FormatTo(out, format, {FormatArg(args)...});
  return out;
}

// Clears `out` and formats into it, keeping its buffer.
template <class... A>
void FormatInto(std::string& out, std::string_view format, const A&... args) {
  out.clear();
  FormatTo(out, format, {FormatArg(args)...});
}

// One value with a format specifier ("" for the default): the text "{0:spec}" would give.
void AppendFormatted(std::string& out, const FormatArg& value, std::string_view spec);
std::string ToText(const FormatArg& value, std::string_view spec = {});

// Shortest round-trip text of a float or double, as "{0}" prints it.
std::string ShortestText(float v);
std::string ShortestText(double v);
// "True" or "False".
inline const char* BoolText(bool v) { return v ? "True" : "False"; }

}  // namespace engine
