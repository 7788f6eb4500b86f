#pragma once
#include <cstdint>

#include "engine/format/inline_text.h"

// The texts a game sends when the player's match ends, and the log lines that go out just before them. Composed
// in place: the match's last frames allocate nothing either.
using EndTextBuffer = engine::InlineText<64>;

// "end|{score}|{1 when the power was used, else 0}".
EndTextBuffer EndText(int32_t score, bool usedPower);
// "end|{score}", for the game that reports no power.
EndTextBuffer EndTextScoreOnly(int32_t score);
// "* End From Vessa Score:{score} end|..|.. *": the log line of the games that repeat the end text in it.
EndTextBuffer EndLogLine(int32_t score, bool usedPower);
// "* End From Vessa Score:{score} *": the log line of the others.
EndTextBuffer EndLogLineScoreOnly(int32_t score);
