/*
 * Converts numbers to decimal digits with a scale, rounds those digits and prints them as fixed
 * text. One of the digit functions fills Digits, RoundAt may then shorten it, and AppendFixed
 * writes it. Zeros are stripped at both ends, and zero itself is count 0 with scale 0, which the
 * later steps rely on. Floating input is expected to be finite, and AppendFixed leaves the sign to
 * its caller.
 */
#include "engine/format/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine::number_text {
namespace {

// Reads "d.ddde+XX" (as printf and to_chars write it) into digits and scale.
void FromScientific(const char* s, Digits& out) {
  out.count = 0;
  int exp = 0;
  const char* p = s;
  for (; *p && *p != 'e' && *p != 'E'; ++p)
    if (*p >= '0' && *p <= '9' && out.count < static_cast<int>(sizeof(out.buf))) out.buf[out.count++] = *p;
  if (*p == 'e' || *p == 'E') exp = std::atoi(p + 1);
  // Drop trailing zeros; a zero value has no digits.
  while (out.count > 0 && out.buf[out.count - 1] == '0') --out.count;
  int lead = 0;
  while (lead < out.count && out.buf[lead] == '0') ++lead;
  if (lead == out.count) {
    out.count = 0;
    out.scale = 0;
    return;
  }
  std::memmove(out.buf, out.buf + lead, static_cast<size_t>(out.count - lead));
  out.count -= lead;
  // The scientific form has one digit before the point and Digits has none, hence the added one:
  // "2.9e+00" gives digits 29 and scale 1.
  out.scale = exp + 1 - lead;
}

}  // namespace

// The cast back to float matters: the shortest text is judged by the type's own precision. signbit
// also marks -0.0 as negative.
void ShortestDigits(double v, bool isFloat, Digits& out) {
  out.negative = std::signbit(v);
  char tmp[64];
  std::to_chars_result r = isFloat ? std::to_chars(tmp, tmp + sizeof(tmp) - 1, std::fabs(static_cast<float>(v)),
                                                   std::chars_format::scientific)
                                   : std::to_chars(tmp, tmp + sizeof(tmp) - 1, std::fabs(v), std::chars_format::scientific);
  *r.ptr = '\0';
  FromScientific(tmp, out);
}

void SignificantDigits(double v, int significant, Digits& out) {
  out.negative = std::signbit(v);
  char tmp[64];
  // %e prints one digit before the point, so one fewer is asked for after it.
  std::snprintf(tmp, sizeof(tmp), "%.*e", significant - 1, std::fabs(v));
  FromScientific(tmp, out);
}

void FixedDigits(double v, int decimals, Digits& out) {
  out.negative = std::signbit(v);
  char tmp[sizeof(out.buf) + 8];
  // Values too large for a fixed buffer keep their significant digits only.
  if (std::fabs(v) >= 1e300) {
    SignificantDigits(v, 17, out);
    return;
  }
  // printf rounds at its last place, so 30 more places keep that away from the digit that decides.
  // 2.125 at two decimals arrives as 2125 and RoundAt makes it 2.13, where "%.2f" would print
  // 2.12.
  int extra = decimals + 30;
  if (extra > 340) extra = 340;
  // The integer digits come from %f, which glibc prints exactly.
  int n = std::snprintf(nullptr, 0, "%.*f", extra, std::fabs(v));
  if (n <= 0 || n >= static_cast<int>(sizeof(tmp))) {
    SignificantDigits(v, 17, out);
    return;
  }
  std::snprintf(tmp, sizeof(tmp), "%.*f", extra, std::fabs(v));
  out.count = 0;
  int intDigits = 0;
  bool seenPoint = false;
  for (const char* p = tmp; *p; ++p) {
    if (*p == '.') {
      seenPoint = true;
      continue;
    }
    if (!seenPoint) ++intDigits;
    out.buf[out.count++] = *p;
  }
  int lead = 0;
  while (lead < out.count && out.buf[lead] == '0') ++lead;
  while (out.count > lead && out.buf[out.count - 1] == '0') --out.count;
  if (lead >= out.count) {
    out.count = 0;
    out.scale = 0;
    return;
  }
  std::memmove(out.buf, out.buf + lead, static_cast<size_t>(out.count - lead));
  out.count -= lead;
  // Stripped zeros move the point: 0.05 has one integer digit and two leading zeros, so scale -1.
  out.scale = intDigits - lead;
}

void UnsignedDigits(uint64_t v, Digits& out) {
  out.negative = false;
  char tmp[32];
  auto r = std::to_chars(tmp, tmp + sizeof(tmp), v);
  int n = static_cast<int>(r.ptr - tmp);
  // Taken before the trailing zeros go: 1200 becomes digits 12 with scale 4.
  out.scale = n;
  while (n > 0 && tmp[n - 1] == '0') --n;
  std::memcpy(out.buf, tmp, static_cast<size_t>(n));
  out.count = v == 0 ? 0 : n;
  if (v == 0) out.scale = 0;
}

void IntegerDigits(int64_t v, Digits& out) {
  // Negating as unsigned gives the right magnitude for INT64_MIN too, where negating the signed
  // value would overflow.
  uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  UnsignedDigits(mag, out);
  out.negative = v < 0;
}

void RoundAt(Digits& d, int decimals) {
  // Number of leading digits that stay. At 0 the first digit alone decides, so 0.5 becomes 1;
  // below 0 the value is under a tenth of the last place and becomes zero.
  int keep = d.scale + decimals;
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    d.scale = 0;
    return;
  }
  bool up = d.buf[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.buf[i] == '9') --i;
    if (i < 0) {
      // 999 rounds to 1000.
      d.buf[0] = '1';
      d.count = 1;
      d.scale += 1;
      return;
    }
    // Nines passed over by the carry become trailing zeros and are dropped: 1.297 at two decimals
    // turns into digits 13, which is 1.3.
    d.buf[i] += 1;
    d.count = i + 1;
  }
  while (d.count > 0 && d.buf[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.scale = 0;
}

// Does not round: digits past `decimals` are just left out, so RoundAt comes first. Places outside
// the stored digits read as '0', which is how 1234.5 fills up to "1,234.50".
void AppendFixed(std::string& out, const Digits& d, int minInt, int decimals, int minDecimals, bool group) {
  auto digitAt = [&](int pos) -> char {  // pos 0 is the first digit left of the point, -1 the first right of it
    int idx = d.scale - 1 - pos;
    return (idx >= 0 && idx < d.count) ? d.buf[idx] : '0';
  };
  // Scale is zero or negative for values below one; with minInt 0 such a value prints no integer
  // digit, as in ".5".
  int intDigits = d.count > 0 ? d.scale : 0;
  if (intDigits < minInt) intDigits = minInt;
  for (int pos = intDigits - 1; pos >= 0; --pos) {
    out.push_back(digitAt(pos));
    if (group && pos > 0 && pos % 3 == 0) out.push_back(',');
  }
  int shown = decimals;
  while (shown > minDecimals && digitAt(-shown) == '0') --shown;
  if (shown > 0) {
    out.push_back('.');
    for (int k = 1; k <= shown; ++k) out.push_back(digitAt(-k));
  }
}

}  // namespace engine::number_text
