/*
 * Drives which screen of the hoop match is visible and moves the shared game state along with it.
 * Play is reached from SetReady (TUTO) through LaunchDecount (DECOUNT) and its coroutine to
 * LaunchGame (IN_GAME). The screen changes hide the common panels first and then switch on what
 * they need, so showing must come after clearing. The state lives in GenericGameController, and
 * MatchOver is asked again after each countdown wait because it may change meanwhile.
 */
#include "games/hoop/hoop_ui_controller.h"

#include <charconv>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_sound_controller.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void SetNumber(const engine::Ref<engine::Text>& label, int32_t value) {
  if (!label) return;
  // The longest int32_t, -2147483648, takes 11 characters, so 16 are enough. to_chars writes no
  // terminator, hence the explicit length below.
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  label->SetText(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// Throws NullReference when there is no controller, so callers can use the result without a test.
GenericGameController& Game() {
  auto* gc = GenericGameController::Instance();
  if (!gc) throw engine::NullReference();
  return *gc;
}

bool TalksToHost(const HoopUIController& ui) { return Game().withIA && ui.activeSDK; }

// A match ends once: after time is up (a long absence may bring that before play starts) no screen puts it back
// in play.
bool MatchOver() { return Game().gameState == GameState::GAMEOVER; }

}  // namespace

void HoopUIController::Start() {
  if (auto* sound = HoopSoundController::Instance()) sound->PlayMainTheme();
  Show(panelTopPopup, false);
  Show(panelTopPowerPopup, false);
  Show(panelTopPowerComboPopup, false);
}

void HoopUIController::Update() {
  auto* scores = HoopScoreController::Instance();
  // The text is set just when the score changes. The remembered value starts at -1, so a score of
  // 0 is also written once.
  if (scores && scores->score != shownEndScore_) {
    shownEndScore_ = scores->score;
    SetNumber(endScore, scores->score);
  }
}

void HoopUIController::SetReady() {
  if (MatchOver()) return;
  auto& gc = Game();
  gc.gameState = GameState::TUTO;
  ClearAllPanel();
  if (gc.withPower) Show(panelBonus, true);
  Show(panelInGame, true);
  Show(panelTuto, true);
}

void HoopUIController::LaunchDecount() {
  if (MatchOver()) return;
  auto& gc = Game();
  // The opponent's figure starts inactive and appears here, so a match without an opponent never
  // shows it.
  if (gc.withIA)
    if (auto* ia = HoopIAController::Instance(); ia && ia->IAPlayer) ia->IAPlayer->SetActive(true);
  SetDecount();
  gc.gameState = GameState::DECOUNT;
  StartCoroutine(StartDecount());
  if (TalksToHost(*this)) gc.SendStart();
}

void HoopUIController::SetDecount() {
  ClearAllPanel();
  if (Game().withPower) Show(panelBonus, true);
  Show(panelDecountTimer, true);
  Show(panelInGame, true);
}

void HoopUIController::LaunchGame() {
  if (MatchOver()) return;
  ClearAllPanel();
  Show(panelInGame, true);
  if (Game().withPower) Show(panelBonus, true);
  Game().gameState = GameState::IN_GAME;
}

void HoopUIController::SetEnd(bool showScore) {
  ClearAllPanel();
  Show(panelEnd, true);
  if (showScore) Show(imageScoreEnd, true);
  if (Game().withIA) {
    // ClearAllPanel does not touch this image, so it has to be hidden here by itself.
    Show(imageTimeIsUp, false);
    if (activeSDK) StartCoroutine(EndScore());
  }
}

void HoopUIController::ClearAllPanel() {
  for (auto* p : {&panelReady, &panelEnd, &imageScoreEnd, &panelHome, &panelInGame, &panelDecountTimer, &panelTuto,
                  &panelBonus})
    Show(*p, false);
}

void HoopUIController::ClearPanelTuto() { Show(panelTuto, false); }

void HoopUIController::SetHome() {
  ClearAllPanel();
  Show(panelHome, true);
}

void HoopUIController::UpdateScore() {
  auto* scores = HoopScoreController::Instance();
  if (!scores) return;
  SetNumber(playerScore, scores->score);
  SetNumber(ghostScore, scores->ghostScore);
}

void HoopUIController::SetPowerAlpha(float alphaValue) {
  if (mImageBonus) mImageBonus->SetAlpha(alphaValue);
}

void HoopUIController::SetColorTime(engine::Color colour) {
  if (timeText) timeText->color = colour;
}

void HoopUIController::Launch() {
  if (MatchOver()) return;
  if (TalksToHost(*this)) Game().SendStart();
  LaunchDecount();
}

// With a gameSpeed of 1 the sprites 3, 2 and 1 show at 0, 1 and 2 seconds, play opens at 3 and GO
// disappears at 4.
engine::Routine HoopUIController::StartDecount() {
  const float wait = Game().gameSpeed;
  for (const engine::SpriteRef* count : {&timer3, &timer2, &timer1}) {
    if (imageTimer) imageTimer->sprite = *count;
    co_await engine::WaitForSeconds(wait);
    if (MatchOver()) co_return;
  }
  LaunchGame();
  if (imageTimer) imageTimer->sprite = timerGO;
  // LaunchGame has just hidden this panel with the others, so it is shown again for GO while play
  // already runs.
  Show(panelDecountTimer, true);
  co_await engine::WaitForSeconds(wait);
  if (MatchOver()) co_return;
  if (Game().withPower) Show(panelBonus, true);
  Show(panelDecountTimer, false);
}

engine::Routine HoopUIController::EndScore() {
  // Real time keeps this delay at 2.5 seconds even if the time scale is changed or stopped at the
  // end.
  co_await engine::WaitForSecondsRealtime(2.5f);
  auto& gc = Game();
  gc.SendEnd();
  gc.SendEndGhost();
}
