/*
 * Fades the overlay and its start square separately and repeats a cycle of particle cues.
 * EnvokeParticle sets one timer per particle and one for the whole cycle; Update acts on those
 * that are due and starts the next cycle.
 */
#include "games/maze_chase/wux_p_tutorial_ui.h"

void WUX_P_TutorialUI::Show() {
  overlayFade_.Kill();
  overlayFade_.Start(canvasGroup.Get(), 1, fadeDuration, engine::Ease::InOutCubic);
}

void WUX_P_TutorialUI::Hide() {
  overlayFade_.Kill();
  overlayFade_.Start(canvasGroup.Get(), 0, fadeDuration, engine::Ease::InOutCubic);
  offcetRoutine.Stop();
}

void WUX_P_TutorialUI::ShowSquere() {
  squareFade_.Kill();
  squareFade_.Start(startSquere.Get(), 1, fadeDuration, engine::Ease::InOutCubic);
}

void WUX_P_TutorialUI::HideSquere() {
  squareFade_.Kill();
  squareFade_.Start(startSquere.Get(), 0, fadeDuration, engine::Ease::InOutCubic);
}

void WUX_P_TutorialUI::EnvokeParticle() {
  cues_.resize(particles.size());
  for (size_t i = 0; i < particles.size(); ++i) cues_[i].Start(particles[i].invokeOffcet);
  offcetRoutine.Start(animationDuration);
}

void WUX_P_TutorialUI::Update() {
  overlayFade_.Tick();
  squareFade_.Tick();
  // The cue list stays empty until the first cycle and is resized only there, so both sizes are
  // checked.
  for (size_t i = 0; i < cues_.size() && i < particles.size(); ++i) {
    if (!cues_[i].Due()) continue;
    if (engine::ParticleSystem* system = particles[i].particle.Get()) {
      if (particles[i].isEnable)
        system->Play();
      else
        system->Stop();
    }
  }
  // Comes after the cues, so one due on this same frame acts before its timer is set again.
  if (offcetRoutine.Due()) EnvokeParticle();
}
