/*
 * Steps the match's screens by setting the shared game state and switching panels. SetReady opens
 * the tutorial, SetDecount starts the countdown coroutine, and that coroutine puts the state in
 * play and later sends the start event. SetGameOver and SetGhostEnd report their ends through the
 * same host check. Panels, texts and images may be unset, since each is tested before use, but a
 * missing game controller throws.
 */
#include "games/slicer/ninja_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "games/slicer/ninja_color_controller.h"
#include "games/slicer/ninja_game_controller.h"
#include "games/slicer/ninja_sound_controller.h"
#include "games/slicer/ninja_spawn_controller.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& panel, bool on) {
  if (panel) panel->SetActive(on);
}

void SetLook(const engine::Ref<engine::Image>& image, const engine::SpriteRef& sprite) {
  if (image) image->sprite = sprite;
}

GenericGameController& Game() {
  GenericGameController* game = GenericGameController::Instance();
  if (!game) throw engine::NullReference("GenericGameController");
  return *game;
}

}  // namespace

bool NinjaUIController::TalksToHost() const { return Game().withIA && activeSDK; }

void NinjaUIController::ShowPowerPanel() {
  if (Game().withPower) Show(panelPower, true);
}

// The power and last-round panels are left out: the banner's own coroutine hides it, and the power
// panel stays up once shown.
void NinjaUIController::ClearAllPanel() {
  for (auto* panel : {&panelTuto, &panelInGame, &panelScore, &panelEnd, &panelDecountTimer}) Show(*panel, false);
}

void NinjaUIController::SetReady() {
  Game().gameState = GameState::TUTO;
  ClearAllPanel();
  ShowPowerPanel();
  Show(panelInGame, true);
  Show(panelTuto, true);
}

void NinjaUIController::SetDecount() {
  ClearAllPanel();
  ShowPowerPanel();
  Game().gameState = GameState::DECOUNT;
  Show(panelDecountTimer, true);
  Show(panelScore, true);
  Show(panelInGame, true);
  StartCoroutine(StartDecount());
}

engine::Routine NinjaUIController::StartDecount() {
  // Read once, so all four waits of this countdown have the same length even if gameSpeed changes
  // meanwhile.
  const float wait = Game().gameSpeed;
  for (const char* count : {"3", "2", "1"}) {
    if (textDecount) textDecount->SetText(count);
    co_await engine::WaitForSeconds(wait);
  }
  // Play opens before the last word is shown, one wait ahead of the start event: with a gameSpeed
  // of 1, play begins after 3 seconds and the event goes out after 4.
  LaunchGame();
  if (textDecount) textDecount->SetText("SLICE");
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlayHajimeSound();
  Show(panelDecountTimer, true);
  co_await engine::WaitForSeconds(wait);
  Show(panelDecountTimer, false);
  engine::Debug::Log("Launch START MATCH");
  if (TalksToHost()) Game().SendStart();
}

void NinjaUIController::LaunchGame() { Game().gameState = GameState::IN_GAME; }

void NinjaUIController::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (TalksToHost()) Game().SendEnd();
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlayGongSound();
  // Nothing is cleared here, so a panel already showing stays up beside the end panel.
  Show(panelInGame, true);
  Show(panelEnd, true);
}

void NinjaUIController::SetGhostEnd() {
  if (TalksToHost()) Game().SendEndGhost();
}

void NinjaUIController::UpdateLife() {
  const auto* game = dynamic_cast<const NinjaGameController*>(&Game());
  // A controller of another type has no life count, so it reads as 3 and all icons stay off. With
  // 2 lives left just Life1 turns on; with 0 all three do.
  const int life = game ? game->life : 3;
  // The icons count the lives lost.
  const bool lost1 = life == 2 || life == 1 || life == 0;
  const bool lost2 = life == 1 || life == 0;
  const bool lost3 = life == 0;
  SetLook(Life1, lost1 ? LifeOn : LifeOff);
  SetLook(Life2, lost2 ? LifeOn : LifeOff);
  SetLook(Life3, lost3 ? LifeOn : LifeOff);
}

void NinjaUIController::SetTextTurn() {
  NinjaSpawnController* spawner = NinjaSpawnController::Instance();
  if (!spawner) return;
  const bool even = spawner->indexSpawn % 2 == 0;
  if (const NinjaColorController* colours = NinjaColorController::Instance())
    SetColorTime(even ? colours->cPlayer : colours->cGhost);
  // Tested on even indexes, the ones shown in the player's colour, so the odd step of a round does
  // not start the banner again.
  if (even && spawner->nbOfRound <= static_cast<float>(spawner->GetRoundStep())) ShowLastRound();
  if (timeText) timeText->SetText(spawner->GetRoundText());
}

void NinjaUIController::ShowLastRound() { StartCoroutine(LastRoundBanner()); }

engine::Routine NinjaUIController::LastRoundBanner() {
  Show(panelLastRound, true);
  co_await engine::WaitForSeconds(2);
  Show(panelLastRound, false);
}

void NinjaUIController::SetColorTime(engine::Color colour) {
  if (timeText) timeText->color = colour;
}

void NinjaUIController::SetColorTurn(engine::Color colour) {
  if (timeText) timeText->color = colour;
}
