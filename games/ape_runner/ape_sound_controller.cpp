/*
 * Plays, stops and re-pitches a set of audio sources; a source left unset is skipped.
 */
#include "games/ape_runner/ape_sound_controller.h"

namespace Vinebrook {

namespace {
void PlaySource(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}
}  // namespace

void ApeSoundController::Start() {
  // StopAll walks this list, so it stops the theme and the thrust, while GameOver and Bonus play
  // on.
  audios = {MainTheme, Thrust};
  PlaySource(MainTheme);
}

void ApeSoundController::PlayThrust() { PlaySource(Thrust); }
void ApeSoundController::PlayGameOver() { PlaySource(GameOver); }
void ApeSoundController::PlayBonus() { PlaySource(Bonus); }

void ApeSoundController::StopAll() {
  for (auto& ref : audios)
    if (engine::AudioSource* s = ref.Get(); s && s->IsPlaying()) s->Stop();
}

void ApeSoundController::SpeedUpSound() {
  // This is 5% above the normal pitch of 1 that SpeedDownSound restores.
  if (engine::AudioSource* s = MainTheme.Get()) s->SetPitch(1.05f);
}
void ApeSoundController::SpeedDownSound() {
  if (engine::AudioSource* s = MainTheme.Get()) s->SetPitch(1);
}

}  // namespace Vinebrook
