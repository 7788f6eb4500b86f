/*
 * Fills in the catalog entry, with one id serving as both game id and scene name.
 */
#include "games/hoop/entry.h"

#include "games/hoop/autoplay.h"
#include "games/hoop/scene.h"

GameEntry HoopGameEntry() {
  return {.id = kHoopGameId,
          .sceneName = kHoopGameId,
          .build = &BuildHoopScene,
          .attachAutoplay = &AttachHoopAutoplay,
          .sendsGhostEnd = true};
}
