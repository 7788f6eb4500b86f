#include "games/jumper/entry.h"

#include "engine/core/runtime.h"
#include "games/jumper/autoplay.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/scene.h"

namespace {
// The jumper never reaches GAMEOVER: its match is over once the player is dead.
bool JumperMatchOver() {
  const JumpPlayerJump* player = engine::FindObjectOfType<JumpPlayerJump>();
  return player && !player->isAlive;
}
}  // namespace

GameEntry JumperGameEntry() {
  return {.id = kJumperGameId,
          .sceneName = kJumperGameId,
          .build = &BuildJumperScene,
          .attachAutoplay = &AttachJumperAutoplay,
          .sendsGhostEnd = true,
          .matchOver = &JumperMatchOver};
}
