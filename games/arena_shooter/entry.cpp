#include "games/arena_shooter/entry.h"

#include "games/arena_shooter/autoplay.h"
#include "games/arena_shooter/scene.h"

GameEntry ArenaShooterGameEntry() {
  return {.id = kArenaShooterGameId,
          .sceneName = kArenaShooterGameId,
          .build = &BuildArenaShooterScene,
          .attachAutoplay = &AttachArenaShooterAutoplay,
          // The match state stays in play after the death; the end text is what closes it.
          .matchOver = &EndTextSent};
}
