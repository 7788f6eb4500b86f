/*
 * Bundles the swimmer's id, which doubles as its scene name, with its scene builder and autoplay
 * hook.
 */
#include "games/swimmer/entry.h"

#include "games/swimmer/autoplay.h"
#include "games/swimmer/scene.h"

GameEntry SwimmerGameEntry() {
  return {.id = kSwimmerGameId,
          .sceneName = kSwimmerGameId,
          .build = &BuildSwimmerScene,
          .attachAutoplay = &AttachSwimmerAutoplay,
          .sendsGhostEnd = true};
}
