#include "games/dino_runner/entry.h"

#include "games/dino_runner/autoplay.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/scene.h"

namespace {
// The match is over once the runner is dead: its end text has gone out (the game never reaches GAMEOVER).
bool RunnerDead() {
  auto* hub = engine::FindObjectOfType<DINO_SceeneController>();
  DINO_PlayerController* runner = hub ? hub->PlayerController() : nullptr;
  return runner && hub->isGameStarted && !runner->isAlive;
}
}  // namespace

GameEntry DinoRunnerGameEntry() {
  return {.id = kDinoRunnerGameId,
          .sceneName = kDinoRunnerGameId,
          .build = &BuildDinoRunnerScene,
          .attachAutoplay = &AttachDinoRunnerAutoplay,
          .matchOver = &RunnerDead};
}
