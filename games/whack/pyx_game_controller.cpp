/*
 * Connects the parts of the game and carries events between them. Start initialises the parts and
 * then subscribes to the tutorial and the score. The tutorial's completion brings the character
 * choice, which sets up the spawner, the hammers, the ghost's score and the display before the
 * game is launched. From then on score changes go to the display as text, and each damage lowers
 * the life count until the match ends. A part that is not set is skipped, and the others still
 * run.
 */
#include "games/whack/pyx_game_controller.h"

#include <charconv>

#include "engine/math/mathf.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_dog_manager.h"
#include "games/whack/pyx_input_manager.h"
#include "games/whack/pyx_main_ui.h"
#include "games/whack/pyx_score_system.h"
#include "games/whack/pyx_spawner.h"
#include "games/whack/pyx_tutorial_controller.h"
#include "games/whack/pyx_ui_controller.h"
#include "toolkit/coroutine_template.h"

namespace {
// Formats a number without a heap string. The longest value, -2147483648, takes 11 of the 16
// characters. The view points into the object's own buffer, so it must not be kept or copied out:
// a temporary lasts just until the call it is passed to returns.
struct DecimalText {
  char buf[16];
  std::string_view view;
  explicit DecimalText(int32_t v) : view(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf)) {}
};
}  // namespace

void PYX_GameController::Start() {
  // In this order: each hole's hit events reach the spawner, then the score, then the hole pool.
  if (PYX_TutorialController* tutorial = TutorialController()) tutorial->Init();
  if (PYX_Spawner* s = Spawner()) s->Init();
  if (PYX_ScoreSystem* score = ScoreSystem()) score->Init();
  if (PYX_DogManager* dogs = DogManager()) dogs->Init();
  if (PYX_MainUI* ui = MainUI()) ui->Init();
  if (PYX_TutorialController* tutorial = TutorialController())
    tutorial->OnTutorialComplete.Add<&PYX_GameController::OnTutorialComplete>(this);
  if (PYX_ScoreSystem* score = ScoreSystem()) {
    score->OnScoreAdded.Add<&PYX_GameController::OnScoreAdded>(this);
    score->OnEnemieScoreAdded.Add<&PYX_GameController::OnEnemieScoreAdded>(this);
  }
}

// The tutorial advances before the frame's taps are read.
void PYX_GameController::Update() {
  if (PYX_TutorialController* tutorial = TutorialController()) tutorial->DoUpdate();
  if (PYX_InputManager* input = InputManager()) input->DoUpdate();
}

// Unsubscribes first, so a later completion cannot start the match a second time. LaunchGame comes
// last, when the parts already know the character.
void PYX_GameController::OnTutorialComplete(int characterIndex) {
  if (PYX_TutorialController* tutorial = TutorialController())
    tutorial->OnTutorialComplete.Remove<&PYX_GameController::OnTutorialComplete>(this);
  if (PYX_Spawner* s = Spawner()) s->DoStart(characterIndex);
  if (PYX_DogManager* dogs = DogManager()) dogs->InitHammers(characterIndex);
  if (PYX_ScoreSystem* score = ScoreSystem()) score->StartEnemieScore();
  if (PYX_MainUI* ui = MainUI())
    if (PYX_InGameUI* game = ui->InGameUI()) game->SetupIcon(characterIndex);
  if (PYX_UIController* flow = PYX_UIController::Instance()) flow->LaunchGame();
}

void PYX_GameController::OnScoreAdded(int32_t score) {
  if (PYX_MainUI* ui = MainUI())
    if (PYX_InGameUI* game = ui->InGameUI()) game->SetPlayerScore(DecimalText(score).view);
}

void PYX_GameController::OnEnemieScoreAdded(int32_t score) {
  if (PYX_MainUI* ui = MainUI())
    if (PYX_InGameUI* game = ui->InGameUI()) game->SetEnemieScore(DecimalText(score).view);
}

// The combo is lost with the life. A null hole costs a life as well and merely shows no text. The
// icons are updated before the end is tested, so the last one is gone when Die runs: from 1 the
// count goes to 0, SetHP(0) hides them all, then the match ends. The saturated subtraction keeps
// the count at the lowest int32 instead of wrapping to a positive number.
void PYX_GameController::Damage(PYX_Dog* hole) {
  if (PYX_ScoreSystem* score = ScoreSystem()) score->ResetCombo();
  if (PYX_HammerEffect* hammer = hole ? hole->hammerEffect.Get() : nullptr)
    hammer->ApplyDagameTextEffect(hole->CurrentObjectIndex());
  hpCount = engine::Mathf::AddSaturated(hpCount, -1);
  if (PYX_MainUI* ui = MainUI())
    if (PYX_InGameUI* game = ui->InGameUI()) game->SetHP(hpCount);
  // Exactly 0: a character that escapes afterwards takes the count below 0 without ending the match again.
  if (hpCount == 0) Die();
}

// Spawning stops at once, and only the game over state waits. The UI controller is looked up when
// the wait is over, so one that has gone by then is skipped.
void PYX_GameController::Die() {
  if (PYX_Spawner* s = Spawner()) s->StopSpawn();
  CoroutineTemplate::WaitAndDoCoroutine(*this, dieExitTimeOffcet, [] {
    if (PYX_UIController* flow = PYX_UIController::Instance()) flow->SetGameOver();
  });
}

void PYX_GameController::SetNames(std::string_view player, std::string_view enemy) {
  if (PYX_MainUI* ui = MainUI())
    if (PYX_InGameUI* game = ui->InGameUI()) game->SetNames(player, enemy);
}
