#include "games/squad_tactics/entry.h"

#include "games/squad_tactics/autoplay.h"
#include "games/squad_tactics/scene.h"

GameEntry SquadTacticsGameEntry() {
  return {.id = kSquadTacticsGameId,
          .sceneName = kSquadTacticsGameId,
          .build = &BuildSquadTacticsScene,
          .attachAutoplay = &AttachSquadTacticsAutoplay,
          .sendsGhostEnd = false,
          // No match ever opens, so there is none to wait for.
          .matchOver = [] { return true; },
          .playable = false};
}
