/*
 * Score events drive the two distance labels: the player's handler fetches the current score
 * itself, while the opponent's receives the value and limits it to the target. The shield icon
 * alternates between an endless blink and a still image, with shieldBlink holding the tween that
 * must be stopped on each change.
 */
#include "games/wall_runner/plov_main_ui.h"

#include <algorithm>
#include <charconv>

#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/tween/ui_tweens.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_score_system.h"

void Plov_MainUI::Init() {
  Plov_GameController* hub = Plov_GameController::Instance();
  if (Plov_ScoreSystem* scores = hub->ScoreSystem()) {
    scores->OnScoreChange.Add<&Plov_MainUI::GetScorePlayer>(this);
    scores->EnemyScore.OnValueChanged.Add<&Plov_MainUI::UpdateEnemyScore>(this);
  }
  if (needRestart) {
    hub->OnPlayerDieEvent.Add<&Plov_MainUI::EnabledRestart>(this);
    if (buttonRestart) buttonRestart->onClick.Add<&Plov_MainUI::Restart>(this);
  }
  if (buttonRestart) buttonRestart->gameObject.SetActive(false);
}

void Plov_MainUI::ShowMetres(engine::Text* label, int value) {
  if (!label) return;
  // An int needs at most 11 characters, so the number fits in 16 and the unit in the rest.
  // to_chars writes no terminator, hence the explicit length: 125 becomes "125 m", 5 characters.
  char text[24];
  char* end = std::to_chars(text, text + 16, value).ptr;
  *end++ = ' ';
  *end++ = 'm';
  label->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}

void Plov_MainUI::GetScorePlayer() {
  if (Plov_ScoreSystem* scores = Plov_GameController::Instance()->ScoreSystem()) UpdateScoreText(scores->Score());
}

void Plov_MainUI::UpdateScoreText(int score) { ShowMetres(playerScoreText.Get(), score); }

// The upper limit is applied first, so a negative target still ends at 0: 130 against 100 gives
// 100, and 50 against -1 gives 0.
int Plov_MainUI::ShownEnemyScore(int score, int target) { return std::max(0, std::min(score, target)); }

void Plov_MainUI::UpdateEnemyScore(int score) {
  const SDKController* sdk = SDKController::Instance();
  ShowMetres(enemiesScoreText.Get(), ShownEnemyScore(score, sdk ? sdk->targetScore : 0));
}

void Plov_MainUI::EnabledRestart() {
  if (buttonRestart) buttonRestart->gameObject.SetActive(true);
}

void Plov_MainUI::Restart() {
  engine::Runtime& rt = engine::Rt();
  rt.scenes.LoadScene(rt.scenes.GetActiveScene().BuildIndex());
}

void Plov_MainUI::SetNames(std::string_view player, std::string_view enemy) {
  if (playerName) playerName->SetText(player);
  if (enemyName) enemyName->SetText(enemy);
}

void Plov_MainUI::ActiveShield() {
  engine::Image* icon = shieldImage.Get();
  if (!icon) return;
  icon->gameObject.SetActive(true);
  // Restores full opacity, since an earlier blink may have left the icon partly faded.
  icon->color = engine::Color::white();
  icon->sprite = shieldActive;
  shieldBlink.Kill();
  // Loops until killed; at 0.25 seconds a fade, one blink out and back takes half a second.
  shieldBlink = engine::Tweens::Fade(*icon, 0, shieldInterval).SetLoops(-1, engine::LoopType::Yoyo);
}

void Plov_MainUI::DeactiveShield() {
  engine::Image* icon = shieldImage.Get();
  if (!icon) return;
  icon->gameObject.SetActive(true);
  // The blink must end before the colour is set, or it would go on changing the icon's alpha.
  shieldBlink.Kill();
  icon->sprite = shieldNormal;
  icon->color = colorNormalShield;
}

void Plov_MainUI::SetStateToWarning(bool state) { engine::SetActive(warning.Get(), state); }
