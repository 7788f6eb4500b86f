#include "games/maze_chase/entry.h"

#include "games/maze_chase/autoplay.h"
#include "games/maze_chase/scene.h"
#include "games/maze_chase/wux_p_ui_controller.h"

namespace {
// The maze never reaches GAMEOVER: its match is over once its end text has gone out.
bool MazeMatchOver() {
  const WUX_P_UIController* ui = engine::FindObjectOfType<WUX_P_UIController>();
  return ui && ui->MatchEnded();
}
}  // namespace

GameEntry MazeChaseGameEntry() {
  return {.id = kMazeChaseGameId,
          .sceneName = kMazeChaseGameId,
          .build = &BuildMazeChaseScene,
          .attachAutoplay = &AttachMazeChaseAutoplay,
          .sendsGhostEnd = false,
          .matchOver = &MazeMatchOver};
}
