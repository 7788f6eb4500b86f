/*
 * Expands composite templates and formats single values, appending to a string the caller owns.
 * FormatTo splits the template into literal text and items; AppendFormatted then chooses by
 * argument kind and spec between plain text, the shortest form, a standard letter format and a
 * custom pattern. Numbers pass through Digits: number_text yields decimal digits, RoundAt cuts
 * them where the format needs it, and AppendFixed writes the magnitude, so the minus sign is
 * written here beforehand. A standard letter that does not suit the value goes back to
 * AppendFormatted with an empty spec, which ends the recursion.
 */
#include "engine/format/format.h"

#include <cmath>
#include <cstdlib>

#include "engine/format/number_text.h"

namespace engine {
namespace {

using number_text::Digits;

bool IsFloating(const FormatArg& a) { return a.kind() == FormatArg::Kind::Float || a.kind() == FormatArg::Kind::Double; }

// Must run before digits are taken, since NaN and the infinities have none; true means the text is
// already written.
bool NonFinite(std::string& out, double v) {
  if (std::isnan(v)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  return false;
}

// Digits come out lowest first and are written back in reverse after the zeros: -5 with minDigits
// 2 gives "-05".
void AppendExponent(std::string& out, int exp, int minDigits) {
  out.push_back(exp < 0 ? '-' : '+');
  char tmp[8];
  int n = 0;
  for (int e = std::abs(exp); e > 0 || n == 0; e /= 10) tmp[n++] = static_cast<char>('0' + e % 10);
  for (int i = n; i < minDigits; ++i) out.push_back('0');
  while (n > 0) out.push_back(tmp[--n]);
}

// The general form: fixed unless the point falls far outside the digits.
void AppendGeneral(std::string& out, const Digits& d, int maxDigits) {
  if (d.negative) out.push_back('-');
  if (d.count == 0) {
    out.push_back('0');
    return;
  }
  int scale = d.scale;
  // With maxDigits 15, 1e14 has scale 15 and stays fixed, while 1e15 has scale 16 and becomes
  // "1E+15". At the small end 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and
  // becomes "1E-05".
  if (scale > maxDigits || scale < -3) {
    out.push_back(d.buf[0]);
    if (d.count > 1) {
      out.push_back('.');
      out.append(d.buf + 1, static_cast<size_t>(d.count - 1));
    }
    out.push_back('E');
    // Digits puts the point before the first digit and the exponent form puts it after, hence one
    // less than scale.
    AppendExponent(out, scale - 1, 2);
    return;
  }
  Digits copy = d;
  copy.negative = false;
  // What is left after the integer part: 2.9 has count 2 and scale 1, so one decimal. 1e14 gives 1
  // - 15, which is clamped to none.
  int decimals = d.count - scale;
  number_text::AppendFixed(out, copy, 1, decimals > 0 ? decimals : 0, 0, false);
}

void AppendShortest(std::string& out, double v, bool isFloat) {
  if (NonFinite(out, v)) return;
  Digits d;
  number_text::ShortestDigits(v, isFloat, d);
  // A value that needs more than the usual 7 or 15 digits raises the limit to its own count, so
  // 16777216.0f, with 8 digits, is not turned into an exponent.
  int maxDigits = d.count > (isFloat ? 7 : 15) ? d.count : (isFloat ? 7 : 15);
  AppendGeneral(out, d, maxDigits);
}

// Digits of any numeric argument, ready for fixed-point rounding at `decimals`.
void FixedOf(const FormatArg& a, int decimals, Digits& d) {
  switch (a.kind()) {
    case FormatArg::Kind::Int:
    case FormatArg::Kind::Bool:
      number_text::IntegerDigits(a.AsInt(), d);
      break;
    case FormatArg::Kind::UInt:
      number_text::UnsignedDigits(a.AsUInt(), d);
      break;
    default:
      number_text::FixedDigits(a.AsDouble(), decimals, d);
      break;
  }
}

// "D2" gives 2 and a lone letter gives the fallback. A non-digit or a number above 99 gives -1,
// and that bound also keeps p from overflowing.
int ParsePrecision(std::string_view spec, int fallback) {
  if (spec.size() <= 1) return fallback;
  int p = 0;
  for (size_t i = 1; i < spec.size(); ++i) {
    if (spec[i] < '0' || spec[i] > '9') return -1;
    p = p * 10 + (spec[i] - '0');
    if (p > 99) return -1;
  }
  return p;
}

// The custom number pattern ("0", "00", "0.0#", "#,##0", "0%", with ';' sections and quoted literals).
struct CustomPattern {
  std::string_view section;
  // Counts the placeholders before the point from the first '0' on: "#,##0" gives 1, "00" gives 2.
  int minInt = 0;
  int decimals = 0;
  // Decimals printed even when they are zero, up to the last '0' after the point: "0.0#" has
  // decimals 2 and minDecimals 1.
  int minDecimals = 0;
  bool group = false;
  bool percent = false;
  bool hasPlaceholder = false;
};

// Only measures the section; AppendCustom walks the same text again to print it. Escaped and
// quoted characters are skipped here so that a literal '0' or '%' does not count.
CustomPattern ParsePattern(std::string_view section) {
  CustomPattern p;
  p.section = section;
  bool afterPoint = false;
  bool seenZero = false;
  int lastZeroAfter = 0;
  int placeAfter = 0;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      i = end == std::string_view::npos ? section.size() : end;
      continue;
    }
    if (c == '0' || c == '#') {
      p.hasPlaceholder = true;
      if (afterPoint) {
        ++placeAfter;
        if (c == '0') lastZeroAfter = placeAfter;
      } else {
        if (c == '0') seenZero = true;
        if (seenZero) ++p.minInt;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',' && !afterPoint && p.hasPlaceholder) {
      p.group = true;
    } else if (c == '%') {
      p.percent = true;
    }
  }
  p.decimals = placeAfter;
  p.minDecimals = lastZeroAfter;
  return p;
}

// Leaves `i` on the last character consumed, because the caller's loop steps past it. An unclosed
// quote runs to the end of the section.
void AppendLiteral(std::string& out, std::string_view s, size_t& i) {
  char c = s[i];
  if (c == '\\') {
    if (i + 1 < s.size()) out.push_back(s[++i]);
    return;
  }
  if (c == '\'' || c == '"') {
    size_t end = s.find(c, i + 1);
    if (end == std::string_view::npos) end = s.size();
    out.append(s.substr(i + 1, end - i - 1));
    i = end;
    return;
  }
  out.push_back(c);
}

// The first section scales and rounds the digits before a section is chosen, so a value that
// rounds to zero counts as zero: 0.3 with "0;-0;none" prints "none".
void AppendCustom(std::string& out, const FormatArg& a, std::string_view spec) {
  // Sections: positive;negative;zero.
  std::string_view sections[3];
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i <= spec.size() && count < 3; ++i) {
    if (i == spec.size() || spec[i] == ';') {
      sections[count++] = spec.substr(start, i - start);
      start = i + 1;
    } else if (spec[i] == '\\') {
      ++i;
    }
  }
  CustomPattern p = ParsePattern(sections[0]);
  Digits d;
  // Cutting first lets 2.675, which is stored slightly below that, give "2.68" for "0.00"; the
  // standard "F2" works from the exact digits and gives "2.67".
  if (IsFloating(a)) {
    double v = a.AsDouble();
    if (NonFinite(out, v)) return;
    // The value is first cut to the type's usual precision, then rounded half away from zero at the pattern.
    number_text::SignificantDigits(v, a.kind() == FormatArg::Kind::Float ? 7 : 15, d);
  } else {
    FixedOf(a, 0, d);
  }
  // Moving the point multiplies by 100 without a floating error: 0.256 goes from scale 0 to 2 and
  // reads 25.6.
  if (p.percent && d.count > 0) d.scale += 2;
  number_text::RoundAt(d, p.decimals);
  bool negative = d.negative;
  bool zero = d.count == 0;
  const CustomPattern* use = &p;
  CustomPattern other;
  bool signFromSection = false;
  if (zero && count >= 3) {
    other = ParsePattern(sections[2]);
    use = &other;
    negative = false;
  } else if (negative && count >= 2 && !sections[1].empty()) {
    other = ParsePattern(sections[1]);
    use = &other;
    // The negative section's own text stands for the sign. An empty one leaves the first section
    // in use, with '-' in front.
    signFromSection = true;
  }
  if (negative && !signFromSection) out.push_back('-');
  d.negative = false;
  std::string_view s = use->section;
  bool numberWritten = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '0' || c == '#' || c == '.' || c == ',') {
      // The first placeholder or point writes the whole number and later ones are passed over,
      // while literals keep their places around it.
      if (!numberWritten && c != ',') {
        number_text::AppendFixed(out, d, use->minInt, use->decimals, use->minDecimals, use->group);
        numberWritten = true;
      }
      continue;
    }
    AppendLiteral(out, s, i);
  }
}

// Precision is -1 when the spec gives none: F, N and P then take 2, D one digit, and X adds no
// zeros. A break leads to the default text at the end.
void AppendStandard(std::string& out, const FormatArg& a, char kind, int precision) {
  Digits d;
  switch (kind) {
    case 'D': {
      if (IsFloating(a)) break;
      FixedOf(a, 0, d);
      if (d.negative) out.push_back('-');
      number_text::AppendFixed(out, d, precision < 1 ? 1 : precision, 0, 0, false);
      return;
    }
    case 'X': {
      if (IsFloating(a)) break;
      static const char* kHex = "0123456789ABCDEF";
      uint64_t v = a.kind() == FormatArg::Kind::UInt ? a.AsUInt() : static_cast<uint64_t>(a.AsInt());
      // Signed values within the int32 range show as 32 bits, so -1 gives "FFFFFFFF" and not
      // sixteen digits.
      if (a.kind() == FormatArg::Kind::Int && a.AsInt() >= INT32_MIN && a.AsInt() <= INT32_MAX)
        v = static_cast<uint32_t>(a.AsInt());
      char tmp[20];
      int n = 0;
      do {
        tmp[n++] = kHex[v & 15];
        v >>= 4;
      } while (v);
      for (int i = n; i < precision; ++i) out.push_back('0');
      while (n > 0) out.push_back(tmp[--n]);
      return;
    }
    case 'F':
    case 'N':
    case 'P': {
      if (precision < 0) precision = 2;
      double scale = kind == 'P' ? 100 : 1;
      if (IsFloating(a)) {
        if (NonFinite(out, a.AsDouble())) return;
        number_text::FixedDigits(a.AsDouble() * scale, precision, d);
      } else {
        FixedOf(a, precision, d);
        if (kind == 'P' && d.count > 0) d.scale += 2;
      }
      number_text::RoundAt(d, precision);
      // A negative floating value keeps its minus even when it rounds to zero: -0.001 with "F2"
      // gives "-0.00".
      if (d.negative && (IsFloating(a) || d.count > 0)) out.push_back('-');
      number_text::AppendFixed(out, d, 1, precision, precision, kind != 'F');
      if (kind == 'P') out += " %";
      return;
    }
    case 'G':
    case 'R':
      break;
    default:
      break;
  }
  // Unknown or general: the default text.
  AppendFormatted(out, a, {});
}

// Measures only what was appended since `from`. Width counts bytes, and text already that long is
// left whole.
void Pad(std::string& out, size_t from, int alignment) {
  size_t len = out.size() - from;
  size_t width = static_cast<size_t>(std::abs(alignment));
  if (len >= width) return;
  if (alignment > 0)
    out.insert(from, width - len, ' ');
  else
    out.append(width - len, ' ');
}

}  // namespace

void AppendFormatted(std::string& out, const FormatArg& a, std::string_view spec) {
  if (a.kind() == FormatArg::Kind::Text) {
    out.append(a.AsText());
    return;
  }
  if (a.kind() == FormatArg::Kind::Bool) {
    out += BoolText(a.AsInt() != 0);
    return;
  }
  if (a.kind() == FormatArg::Kind::Char) {
    out.push_back(static_cast<char>(a.AsInt()));
    return;
  }
  if (spec.empty()) {
    if (IsFloating(a)) {
      AppendShortest(out, a.AsDouble(), a.kind() == FormatArg::Kind::Float);
    } else {
      Digits d;
      FixedOf(a, 0, d);
      if (d.negative) out.push_back('-');
      number_text::AppendFixed(out, d, 1, 0, 0, false);
    }
    return;
  }
  char c = spec[0];
  char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  // A letter with a number up to 99 is a standard format. The next line is needed because
  // ParsePrecision returns -1 for a lone letter too, the same as for a bad number.
  bool standard = (upper >= 'A' && upper <= 'Z') && ParsePrecision(spec, -1) != -1;
  if (spec.size() == 1 && upper >= 'A' && upper <= 'Z') standard = true;
  if (standard) {
    int precision = ParsePrecision(spec, -1);
    if (upper == 'X' && c == 'x') {
      // Lowered in a string of its own, so that letters already in `out` keep their case.
      std::string tmp;
      AppendStandard(tmp, a, 'X', precision);
      for (char& ch : tmp)
        if (ch >= 'A' && ch <= 'F') ch = static_cast<char>(ch + 32);
      out += tmp;
      return;
    }
    AppendStandard(out, a, upper, precision);
    return;
  }
  AppendCustom(out, a, spec);
}

// Scans left to right, so "{{{0}}}" with 5 reads as an escaped brace, an item and an escaped
// brace, giving "{5}".
void FormatTo(std::string& out, std::string_view format, std::initializer_list<FormatArg> args) {
  const FormatArg* argv = args.begin();
  const size_t argc = args.size();
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      out.push_back('}');
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // The first '}' closes the item, so a spec cannot contain one.
    size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    // Splitting at the colon first keeps the comma of a spec such as "#,##0" from being read as an
    // alignment.
    size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    std::string_view spec = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
    size_t comma = head.find(',');
    std::string_view indexText = head.substr(0, comma);
    int alignment = 0;
    bool ok = !indexText.empty();
    size_t index = 0;
    for (char d : indexText) {
      if (d == ' ') continue;
      if (d < '0' || d > '9') {
        ok = false;
        break;
      }
      index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (ok && comma != std::string_view::npos) {
      std::string_view al = head.substr(comma + 1);
      char* end = nullptr;
      std::string tmp(al);
      long v = std::strtol(tmp.c_str(), &end, 10);
      // strtol must have stopped at the terminator, so "{0,4x}" is rejected and copied as written.
      ok = end && *end == '\0' && !tmp.empty();
      alignment = static_cast<int>(v);
    }
    if (!ok || index >= argc) {
      out.append(format.substr(i, close - i + 1));
      i = close + 1;
      continue;
    }
    size_t from = out.size();
    AppendFormatted(out, argv[index], spec);
    if (alignment != 0) Pad(out, from, alignment);
    i = close + 1;
  }
}

std::string ToText(const FormatArg& value, std::string_view spec) {
  std::string out;
  AppendFormatted(out, value, spec);
  return out;
}

// The overloads stay apart because the kind decides the digits: 0.1f gives "0.1", but widened to
// double first it would give "0.10000000149011612".
std::string ShortestText(float v) { return ToText(FormatArg(v)); }
std::string ShortestText(double v) { return ToText(FormatArg(v)); }

}  // namespace engine
