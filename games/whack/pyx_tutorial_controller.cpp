/*
 * Lets the player choose a character and announces the choice. DoUpdate waits for the first press,
 * raises the characters and starts the timer that leads to SubscribeChoice; a tap on a character
 * then reaches OnCharacterChosen, which lowers them all and ends in Complete. Init must run first,
 * since it links each character's trigger to its event. isTutorComleted is set at the first press,
 * not at the choice, and keeps DoUpdate from starting the sequence twice.
 */
#include "games/whack/pyx_tutorial_controller.h"

#include "engine/input/input.h"
#include "engine/tween/render_tweens.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_main_ui.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

namespace {
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}
PYX_TutorialUI* TutorialUI() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_MainUI* ui = hub ? hub->MainUI() : nullptr;
  return ui ? ui->TutorialUI() : nullptr;
}
}  // namespace

void PYX_TutorialController::Init() {
  for (const auto& ref : tutorialDogos)
    if (PYX_TutorialDogo* dogo = ref.Get()) dogo->Init();
}

void PYX_TutorialController::DoUpdate() {
  if (isTutorComleted || !engine::Input::Current().GetMouseButtonDown(0)) return;
  if (PYX_TutorialUI* ui = TutorialUI()) ui->ShowChooseYourCoinTuto();
  PlaySound(SPAWN);
  for (const auto& ref : tutorialDogos)
    if (PYX_TutorialDogo* dogo = ref.Get()) dogo->Rise();
  // The delay keeps the opening press, and hasty ones right after it, from choosing a character.
  CoroutineTemplate::WaitAndDoCoroutine(*this, subscribeOffcet, [this] { SubscribeChoice(); });
  isTutorComleted = true;
}

void PYX_TutorialController::SubscribeChoice() {
  for (const auto& ref : tutorialDogos)
    if (PYX_TutorialDogo* dogo = ref.Get())
      dogo->OnCharacterChoose.Add<&PYX_TutorialController::OnCharacterChosen>(this);
}

void PYX_TutorialController::OnCharacterChosen(PYX_TutorialDogo* chosen) {
  if (engine::SpriteRenderer* back = tutoBack.Get())
    engine::Tweens::Fade(*back, 0, fadeDuration).SetEase(engine::Ease::InOutCubic);
  // The first pick unsubscribes every character, so a second tap in the same frame chooses nothing.
  for (const auto& ref : tutorialDogos) {
    PYX_TutorialDogo* dogo = ref.Get();
    if (!dogo) continue;
    dogo->OnCharacterChoose.Remove<&PYX_TutorialController::OnCharacterChosen>(this);
    PlaySound(SELECT);
    // With a fadeDuration of 0.5, the chosen one goes down from 0 to 0.5 s and the others from 0.5
    // to 1 s, so Complete runs just as the others begin to sink.
    if (dogo == chosen)
      dogo->GoDown(fadeDuration);
    else
      CoroutineTemplate::WaitAndDoCoroutine(*this, fadeDuration, [this, dogo] { LowerLater(dogo); });
  }
  // Taken now and captured by value; a null choice counts as character 0.
  const int index = chosen ? chosen->CharacterIndex() : 0;
  CoroutineTemplate::WaitAndDoCoroutine(*this, fadeDuration, [this, index] { Complete(index); });
}

void PYX_TutorialController::LowerLater(PYX_TutorialDogo* dogo) { dogo->GoDown(fadeDuration); }

void PYX_TutorialController::Complete(int characterIndex) {
  if (PYX_TutorialUI* ui = TutorialUI()) ui->HideChooseYourCoinTuto();
  OnTutorialComplete.Invoke(characterIndex);
  PlaySound(ESCAPE);
}
