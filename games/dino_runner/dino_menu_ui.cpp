/*
 * Starts the score, boss and player health panels and reveals the power icon once the power is
 * granted, skipping references that are empty.
 */
#include "games/dino_runner/dino_menu_ui.h"

#include "games/dino_runner/dino_boss_hp_ui.h"
#include "games/dino_runner/dino_player_hp_ui.h"
#include "games/dino_runner/dino_score_ui.h"

void DINO_MenuUI::Init(int startHP) {
  if (DINO_ScoreUI* score = scoreUI.Get()) score->Init();
  if (DINO_BossHPUI* boss = bossHPUI.Get()) boss->Init();
  if (DINO_PlayerHPUI* hp = playerHPUI.Get()) hp->Init(startHP);
}

void DINO_MenuUI::EnablePower() {
  if (engine::Transform* icon = powerUpIcon.Get()) icon->gameObject.SetActive(true);
}
