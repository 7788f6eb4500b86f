/*
 * Adds amount to the hub's score each time the trigger fires; the null position floats the text at
 * the runner.
 */
#include "games/dino_runner/dino_score_changer.h"

#include "games/dino_runner/dino_sceene_controller.h"

void DINO_ScoreChanger::Init() {
  if (DINO_Trigger* t = interaction.Get()) t->OnInteraction.Add<&DINO_ScoreChanger::Touched>(this);
}

void DINO_ScoreChanger::Touched(engine::Collider&) { DINO_SceeneController::Instance()->AddScrore(amount, nullptr); }
