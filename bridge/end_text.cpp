#include "bridge/end_text.h"

std::string EndText(int32_t score, bool usedPower) {
  return EndTextScoreOnly(score) + "|" + (usedPower ? "1" : "0");
}

std::string EndTextScoreOnly(int32_t score) { return "end|" + std::to_string(score); }

std::string EndLogLine(int32_t score, bool usedPower) {
  return "* End From Vessa Score:" + std::to_string(score) + " " + EndText(score, usedPower) + " *";
}

std::string EndLogLineScoreOnly(int32_t score) { return "* End From Vessa Score:" + std::to_string(score) + " *"; }
