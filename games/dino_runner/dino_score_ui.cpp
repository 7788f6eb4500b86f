/*
 * Listens to the score system's two events and writes each new total into its label. Labels that
 * are not set are skipped, so a panel may show only part of the data.
 */
#include "games/dino_runner/dino_score_ui.h"

#include <algorithm>
#include <charconv>

#include "bridge/sdk_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_score_system.h"

void ShowNumber(engine::Text* label, int value) {
  if (!label) return;
  // The longest 32-bit value, -2147483648, takes 11 characters, so the buffer cannot overflow.
  // to_chars writes no terminator, hence the explicit length below.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  label->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void DINO_ScoreUI::Init() {
  if (DINO_ScoreSystem* score = DINO_SceeneController::Instance()->ScoreSystem()) {
    score->OnScoreChanged.Add<&DINO_ScoreUI::ScoreChanged>(this);
    score->OnEnemieChanged.Add<&DINO_ScoreUI::EnemieChanged>(this);
  }
  ScoreChanged(0);
  EnemieChanged(0);
}

void DINO_ScoreUI::SetNames(const std::string& playerName, const std::string& enemieName) {
  if (engine::Text* t = playerNameText.Get()) t->SetText(playerName);
  if (engine::Text* t = enemieNameText.Get()) t->SetText(enemieName);
}

void DINO_ScoreUI::ScoreChanged(int value) { ShowNumber(playerScore.Get(), value); }

void DINO_ScoreUI::EnemieChanged(int value) {
  if (clampEnemieScore) {
    // The target is read at each change, so a later value is picked up. With a target of 500, -2
    // shows as 0 and 503 as 500.
    const int target = SDKController::Instance()->targetScore;
    value = std::min(std::max(value, 0), target);
  }
  ShowNumber(enemieScore.Get(), value);
}
