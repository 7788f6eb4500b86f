/*
 * Sets the sources up and controls them as a group. audios also takes in unset sources, so StopAll
 * has to test each one.
 */
#include "games/hoop/hoop_sound_controller.h"

void HoopSoundController::Start() {
  audios.clear();
  for (auto* s : {&MainTheme, &launch, &launchCombo, &basket, &ground}) {
    if (*s) (*s)->dopplerLevel = 0;
    audios.push_back(*s);
  }
}

void HoopSoundController::SpeedUpSound() {
  if (MainTheme) MainTheme->SetPitch(1.05f);
}

void HoopSoundController::SpeedDownSound() {
  if (MainTheme) MainTheme->SetPitch(1);
}

void HoopSoundController::StopAll() {
  for (auto& s : audios)
    if (s && s->IsPlaying()) s->Stop();
}
