/*
 * Counts seconds in an endless coroutine, raising OnUpdate after each step and holding at INT_MAX.
 */
#include "games/arena_shooter/qex_stopwatch.h"

#include <climits>

void QEX_Stopwatch::StartStopwatch() { StartCoroutine(Tick()); }

engine::Routine QEX_Stopwatch::Tick() {
  for (;;) {
    co_await engine::WaitForSeconds(1);
    if (elapsedSeconds_ < INT_MAX) ++elapsedSeconds_;
    OnUpdate.Invoke();
  }
}
