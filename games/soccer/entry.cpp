/*
 * Fills one record that ties the game's id to its scene builder and autoplay.
 */
#include "games/soccer/entry.h"

#include "games/soccer/autoplay.h"
#include "games/soccer/scene.h"

GameEntry SoccerGameEntry() {
  return {.id = kSoccerGameId,
          .sceneName = kSoccerGameId,
          .build = &BuildSoccerScene,
          .attachAutoplay = &AttachSoccerAutoplay,
          .sendsGhostEnd = true};
}
