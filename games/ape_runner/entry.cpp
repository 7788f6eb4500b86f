/*
 * Packs the ape runner's id, scene builder and autoplay hook into one catalog entry.
 */
#include "games/ape_runner/entry.h"

#include "games/ape_runner/autoplay.h"
#include "games/ape_runner/scene.h"

GameEntry ApeRunnerGameEntry() {
  return {.id = kApeRunnerGameId,
          .sceneName = kApeRunnerGameId,
          .build = &BuildApeRunnerScene,
          .attachAutoplay = &AttachApeRunnerAutoplay};
}
