/*
 * Turns text into int32, float or double without regard to locale, reporting failure by the return
 * value and writing the result only on success. Both paths trim blanks and take off one sign
 * first. Integers are then summed digit by digit, while floating text is checked and copied
 * without its commas into a local buffer that std::from_chars reads.
 */
#include "engine/format/number_parse.h"

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return. Zero
// bytes are trimmed as well.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The sign is removed up front and applied at the end, because from_chars does not accept a
// leading '+'.
template <class F>
bool ParseFloating(std::string_view text, F& value) {
  std::string_view s = Trim(text);
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualsNoCase(body, "Infinity") || body == "\xE2\x88\x9E") {
    value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  if (EqualsNoCase(body, "NaN")) {
    value = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  // Digits with thousands separators before the point, one point, an exponent.
  char buf[128];
  size_t n = 0;
  bool digits = false, point = false, exponent = false;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    // One pass may write two characters, an 'e' and its sign, so room for both is checked before
    // each. Longer numbers fail.
    if (n + 2 >= sizeof(buf)) return false;
    if (c >= '0' && c <= '9') {
      digits = true;
      buf[n++] = c;
    } else if (c == ',' && !point && !exponent && digits) {
      // Separators are dropped wherever they follow a digit, without checking the groups:
      // "1,000.5" and "10,00.5" both read as 1000.5.
      continue;
    } else if (c == '.' && !point && !exponent) {
      point = true;
      buf[n++] = c;
    } else if ((c == 'e' || c == 'E') && digits && !exponent) {
      exponent = true;
      buf[n++] = 'e';
      // The sign is taken together with the 'e', so a sign anywhere else fails. The next line
      // rejects "1e" and "1e+", which have no exponent digits.
      if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) buf[n++] = body[++i];
      if (i + 1 >= body.size()) return false;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  F parsed{};
  auto r = std::from_chars(buf, buf + n, parsed, std::chars_format::general);
  if (r.ptr != buf + n) return false;
  // from_chars leaves `parsed` untouched in this case, so a value has to be chosen here: "1e999"
  // becomes infinity and still counts as success.
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range: beyond the largest value reads as infinity, below the smallest as zero.
    bool big = false;
    for (size_t i = 0; i < n && buf[i] != 'e'; ++i)
      if (buf[i] >= '1' && buf[i] <= '9') big = true;
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', n));
    if (e && e[1] == '-') big = false;
    parsed = big ? std::numeric_limits<F>::infinity() : F(0);
  }
  value = negative ? -parsed : parsed;
  return true;
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& value) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Checked after each digit, so v cannot overflow however long the text is. The extra one lets
    // the magnitude 2147483648 through for INT32_MIN; the range test below rejects it when
    // positive.
    if (v > static_cast<int64_t>(INT32_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// A text that holds the fallback's own value looks the same as a failure; use TryParseInt32 where
// that matters.
int32_t ParseInt32Or(std::string_view text, int32_t fallback) {
  int32_t v = 0;
  return TryParseInt32(text, v) ? v : fallback;
}

bool TryParseFloat(std::string_view text, float& value) { return ParseFloating(text, value); }
bool TryParseDouble(std::string_view text, double& value) { return ParseFloating(text, value); }

}  // namespace engine
