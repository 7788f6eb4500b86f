#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Building blocks of the number formats, shared by the composite formatter's parts.
namespace engine::number_text {

// Decimal digits of a magnitude: value = 0.d1d2d3... x 10^scale. No leading zeros (all-zero digits mean zero).
struct Digits {
  char buf[400];
  int count = 0;
  int scale = 0;
  bool negative = false;
};

// Shortest digits that read back as the same value.
void ShortestDigits(double v, bool isFloat, Digits& out);
// `significant` digits, correctly rounded.
void SignificantDigits(double v, int significant, Digits& out);
// Exact digits truncated well past `decimals` places after the point (enough for a correct half-up cut there).
void FixedDigits(double v, int decimals, Digits& out);
void IntegerDigits(int64_t v, Digits& out);
void UnsignedDigits(uint64_t v, Digits& out);
// Rounds half away from zero, keeping `decimals` places after the point.
void RoundAt(Digits& d, int decimals);

// Fixed text of rounded digits: integer part (at least minInt digits, grouped by thousands when asked) and
// `decimals` fraction digits, of which only the first minDecimals are kept when they end in zeros.
void AppendFixed(std::string& out, const Digits& d, int minInt, int decimals, int minDecimals, bool group);

}  // namespace engine::number_text
