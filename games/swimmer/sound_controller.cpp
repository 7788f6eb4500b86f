/*
 * Plays, stops and re-pitches the swimmer's audio sources, skipping any that is not set. Start
 * fills the list that StopAll walks and begins the theme.
 */
#include "games/swimmer/sound_controller.h"

namespace {
void PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}
}  // namespace

void SoundController::Start() {
  audios = {MainTheme, Thrust};
  PlaySource(MainTheme);
}

void SoundController::PlayThrust() { PlaySource(Thrust); }
void SoundController::PlayBonus() { PlaySource(Bonus); }
void SoundController::PlayGameOver() { PlaySource(GameOver); }

void SoundController::StopAll() {
  for (auto& source : audios)
    if (source && source->IsPlaying()) source->Stop();
}

// The pitch is set, not multiplied, so repeated calls do not add up and SpeedDownSound brings back
// normal pitch at once.
void SoundController::SpeedUpSound() {
  if (MainTheme) MainTheme->SetPitch(1.05f);
}
void SoundController::SpeedDownSound() {
  if (MainTheme) MainTheme->SetPitch(1);
}
