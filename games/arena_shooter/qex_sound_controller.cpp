/*
 * Lists the theme and thrust sources on Start, begins the theme, and shifts its pitch on request.
 * StopAll walks that list, so a source left out of it plays on.
 */
#include "games/arena_shooter/qex_sound_controller.h"

void QEX_SoundController::Start() {
  audios = {MainTheme, Thrust};
  Play(MainTheme);
}

void QEX_SoundController::Play(const engine::Ref<engine::AudioSource>& source) {
  if (engine::AudioSource* s = source.Get()) s->Play();
}

void QEX_SoundController::StopAll() {
  for (auto& source : audios)
    if (engine::AudioSource* s = source.Get(); s && s->IsPlaying()) s->Stop();
}

void QEX_SoundController::SpeedUpSound() {
  if (engine::AudioSource* s = MainTheme.Get()) s->SetPitch(1.05f);
}

void QEX_SoundController::SpeedDownSound() {
  if (engine::AudioSource* s = MainTheme.Get()) s->SetPitch(1);
}
