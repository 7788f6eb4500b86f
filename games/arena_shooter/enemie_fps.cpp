/*
 * Shows the frames counted over about one second of unscaled time and the current enemy count,
 * leaving out a text whose label or tracker is missing.
 */
#include "games/arena_shooter/enemie_fps.h"

#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"

void ENEMIE_FPS::Update() {
  if (time >= 1) {
    if (engine::Text* label = fps.Get()) engine::FormatInto(label->MutableText(), "FPS: {0}", frameCount);
    time = 0;
    // Restarts at 1 because the current frame already counts toward the next second.
    frameCount = 1;
  } else {
    ++frameCount;
  }
  time += engine::Rt().time.UnscaledDeltaTime();
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_KilledEnemiesTracker* tracker = hub ? hub->KilledEnemiesTracker() : nullptr;
  if (engine::Text* label = enemieCounter.Get(); label && tracker)
    engine::FormatInto(label->MutableText(), "en C: {0}", tracker->EnemieCount());
}
