/*
 * Adds points to the total and shows it on the score label if there is one.
 */
#include "games/swimmer/score_controller.h"

#include <charconv>
#include <string_view>

#include "engine/ui/text.h"
#include "games/swimmer/ui_controller.h"

void ScoreController::AddScore(int32_t value) {
  score += value;
  // An int32_t needs at most 11 characters, as in -2147483648.
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
  if (UIController* ui = UIController::Instance(); ui && ui->score) ui->score->SetText(std::string_view(digits, static_cast<size_t>(end - digits)));
}
