#include "games/whack/entry.h"

#include "games/whack/autoplay.h"
#include "games/whack/scene.h"

GameEntry WhackGameEntry() {
  return {.id = kWhackGameId,
          .sceneName = kWhackGameId,
          .build = &BuildWhackScene,
          .attachAutoplay = &AttachWhackAutoplay,
          // The match state stays in play after the last life; the end text is what closes it.
          .matchOver = &EndTextSent};
}
