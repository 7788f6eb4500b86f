#pragma once
#include <cstdint>
#include <string>

// The texts a game sends when the player's match ends, and the log lines that go out just before them.

// "end|{score}|{1 when the power was used, else 0}".
std::string EndText(int32_t score, bool usedPower);
// "end|{score}", for the game that reports no power.
std::string EndTextScoreOnly(int32_t score);
// "* End From Vessa Score:{score} end|..|.. *": the log line of the games that repeat the end text in it.
std::string EndLogLine(int32_t score, bool usedPower);
// "* End From Vessa Score:{score} *": the log line of the others.
std::string EndLogLineScoreOnly(int32_t score);
