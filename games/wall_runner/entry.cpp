#include "games/wall_runner/entry.h"

#include "games/wall_runner/autoplay.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/scene.h"

namespace {
// The match never reaches GAMEOVER: it is over once the end text of the death has gone out.
bool WallRunnerMatchOver() {
  const Plov_GameController* hub = engine::FindObjectOfType<Plov_GameController>();
  return hub && hub->MatchEnded();
}
}  // namespace

GameEntry WallRunnerGameEntry() {
  return {.id = kWallRunnerGameId,
          .sceneName = kWallRunnerGameId,
          .build = &BuildWallRunnerScene,
          .attachAutoplay = &AttachWallRunnerAutoplay,
          .matchOver = &WallRunnerMatchOver};
}
