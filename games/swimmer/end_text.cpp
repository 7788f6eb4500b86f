/*
 * Builds the end message and the log line that embeds it: score 7 with the power used gives
 * "end|7|1".
 */
#include "games/swimmer/end_text.h"

std::string EndText(int32_t score, bool usedPower) {
  return "end|" + std::to_string(score) + "|" + (usedPower ? "1" : "0");
}

std::string EndLogLine(int32_t score, bool usedPower) {
  return "* End From Vessa Score:" + std::to_string(score) + " " + EndText(score, usedPower) + " *";
}
