#pragma once
#include <string>

// "m:ss" of the seconds left (90 -> "1:30", 9 -> "0:09").
std::string HoopClockText(int secondsLeft);
