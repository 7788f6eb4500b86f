/*
 * Splits the seconds by 60 and pads a one-digit remainder: 65 gives 1 and 5, so "1:05".
 */
#include "games/hoop/hoop_clock_text.h"

std::string HoopClockText(int secondsLeft) {
  const int s = secondsLeft % 60;
  std::string sec = s < 10 ? "0" + std::to_string(s) : std::to_string(s);
  return std::to_string(secondsLeft / 60) + ":" + sec;
}
