/*
 * Lets autoplay run a whole challenge and prints its progress, events and error logs, checking no
 * values itself.
 */
#include <cstdio>

#include "games/arena_shooter/tests/arena_match.h"

TEST_F(ArenaMatch, Smoke) {
  Launch();
  Command("challenge|c1|500");
  Autoplay(120);
  int peak = 0;
  double t = 0;
  bool ended = RunUntil([&] {
    if (QEX_GameController::Instance()) peak = std::max(peak, Enemies());
    t += rt.Step();
    // 600 sixtieths of a second: a line about every ten seconds.
    if (static_cast<int>(t * 60) % 600 == 0 && QEX_GameController::Instance())
      std::printf("t=%.0f enemies=%d score=%d hp=%d\n", t, Enemies(), Score(), HeroHealth().CurrentHealth());
    return !EndTexts().empty();
  }, 600);
  for (auto& e : events) std::printf("event %s\n", e.c_str());
  std::printf("ended=%d peak=%d\n", ended, peak);
  // Matches both "Error" and "error".
  for (auto& l : logs) if (l.find("rror") != std::string::npos) std::printf("log %s\n", l.c_str());
}
