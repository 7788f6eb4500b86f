/*
 * Composes the end-of-match texts in inline buffers, so a score of 12 with the power used gives
 * "end|12|1".
 */
#include "bridge/end_text.h"

EndTextBuffer EndText(int32_t score, bool usedPower) {
  return EndTextScoreOnly(score) << '|' << (usedPower ? '1' : '0');
}

EndTextBuffer EndTextScoreOnly(int32_t score) { return EndTextBuffer() << "end|" << score; }

// The longest line, for a score of -2147483648, is 54 characters, within the buffer's 64.
EndTextBuffer EndLogLine(int32_t score, bool usedPower) {
  return EndTextBuffer() << "* End From Vessa Score:" << score << ' ' << EndText(score, usedPower).View() << " *";
}

EndTextBuffer EndLogLineScoreOnly(int32_t score) { return EndTextBuffer() << "* End From Vessa Score:" << score << " *"; }
