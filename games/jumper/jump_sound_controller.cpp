/*
 * Plays one-shot sounds by instantiating a template and scheduling the copy's destruction. The
 * public methods differ only in the template and the lifetime in seconds they hand to Play. As
 * each call makes its own copy, a sound can overlap itself, and a lifetime shorter than the clip
 * would cut it off.
 */
#include "games/jumper/jump_sound_controller.h"

#include "engine/core/game_object.h"

void JumpSoundController::Play(const engine::Prefab& sound, float seconds) {
  // An unassigned template is simply silent.
  if (!sound) return;
  engine::Destroy(engine::Instantiate(sound), seconds);
}

void JumpSoundController::PlayDeadSound() { Play(playerDead, 2); }
void JumpSoundController::PlayAlienDeadSound() { Play(alienDead, 2); }
void JumpSoundController::PlayPlatformTwoSound() { Play(jumpPlatformTwo, 1); }
// Makes no draw: it plays the platform-two sound each time.
void JumpSoundController::PlayRandomPlatformJump() { PlayPlatformTwoSound(); }
void JumpSoundController::PlayPlatformOneSound() { Play(jumpPlatformOne, 1); }
void JumpSoundController::PlayPlatformThreeSound() { Play(jumpPlatformThree, 1); }
void JumpSoundController::PlayBrokenPlatformSound() { Play(jumpBrokenPlatform, 1); }
void JumpSoundController::PlayFadePlatformSound() { Play(jumpPlatformFade, 1); }
void JumpSoundController::PlaySpaceShipSound() { Play(spaceship, 4); }
void JumpSoundController::PlayFeetSound() { Play(feetBonus, 2); }
void JumpSoundController::PlayMoreJumpSound() { Play(jumpPlatformFast, 1); }
void JumpSoundController::PlayHoleDeadSound() { Play(holeDead, 2); }
void JumpSoundController::PlaySpikeDeadSound() { Play(spikeDead, 4); }
void JumpSoundController::PlayShootSound() { Play(shootBonus, 1); }
