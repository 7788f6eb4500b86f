#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Invariant int32 parsing: optional blanks around, one optional leading sign, decimal digits. Overflow, empty text
// and anything else fail.
bool TryParseInt32(std::string_view text, int32_t& value);
// The parsed value, or `fallback` (-1) when the text is not an int32.
int32_t ParseInt32Or(std::string_view text, int32_t fallback = -1);

// Invariant float parsing: blanks around, a sign, digits with one '.', an exponent; "Infinity" and "NaN" too.
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

}  // namespace engine
