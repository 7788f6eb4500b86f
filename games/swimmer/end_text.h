#pragma once
#include <cstdint>
#include <string>

// "end|{score}|{1 when the power was used, else 0}".
std::string EndText(int32_t score, bool usedPower);
// The log line that goes out just before it.
std::string EndLogLine(int32_t score, bool usedPower);
