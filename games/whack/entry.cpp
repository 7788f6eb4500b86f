#include "games/whack/entry.h"

#include "games/whack/autoplay.h"
#include "games/whack/pyx_sdk_game_controller.h"
#include "games/whack/scene.h"

GameEntry WhackGameEntry() {
  return {.id = kWhackGameId,
          .sceneName = kWhackGameId,
          .build = &BuildWhackScene,
          .attachAutoplay = &AttachWhackAutoplay,
          // The match state stays in play after the last life; the end text is what closes it.
          .matchOver = [] {
            auto* match = dynamic_cast<PYX_Sdk_GameController*>(GenericGameController::Instance());
            return match && match->EndSent();
          }};
}
