/*
 * Redraws a clock label whenever the stopwatch ticks. Start subscribes Tick to the stopwatch found
 * through the hub, Tick formats the elapsed seconds into the label, and OnDestroy unsubscribes.
 */
#include "games/arena_shooter/qex_stopwatch_ui.h"

#include "engine/format/format.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_stopwatch.h"

void QEX_StopwatchUI::FormatClock(std::string& out, int elapsedSeconds) {
  // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, shown as 01:02:05. The short form
  // ends at 3599, shown as 59:59.
  const int hours = elapsedSeconds / 3600;
  const int minutes = elapsedSeconds / 60 % 60;
  const int seconds = elapsedSeconds % 60;
  if (hours == 0)
    engine::FormatInto(out, StopwatchTextShortFormat, minutes, seconds);
  else
    engine::FormatInto(out, StopwatchTextLongFormat, hours, minutes, seconds);
}

void QEX_StopwatchUI::Start() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch()) stopwatch->OnUpdate.Add<&QEX_StopwatchUI::Tick>(this);
}

void QEX_StopwatchUI::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch()) stopwatch->OnUpdate.Remove<&QEX_StopwatchUI::Tick>(this);
}

void QEX_StopwatchUI::Tick() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_Stopwatch* stopwatch = hub ? hub->Stopwatch() : nullptr;
  if (engine::Text* label = stopwatchText.Get(); label && stopwatch)
    FormatClock(label->MutableText(), stopwatch->ElapsedSeconds());
}
