/*
 * Turns a player's tap or the ghost's steering into a stroke. SwimAction checks the game state and
 * whether the swimmer is dead, then Stroke sets the speed, fires the animation and plays the
 * particles. Start keeps the player's body out of the physics until the first tap, which also
 * starts the match.
 */
#include "games/swimmer/fly_action.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/sound_controller.h"
#include "games/swimmer/ui_controller.h"

void FlyAction::Start() {
  rb2d = GetComponent<engine::Rigidbody2D>();
  if (PlayerController* player = PlayerController::Instance(); player && player->rb2d)
    player->rb2d->SetSimulated(false);
}

void FlyAction::LaunchSwimParticle() {
  if (!psSwim) return;
  engine::GameObject& copy =
      engine::Instantiate(psSwim, transform.Position(), engine::Quaternion::identity(), psParent.Get());
  ps = copy.GetComponent<engine::ParticleSystem>();
}

void FlyAction::Stroke() {
  // The speed is replaced, not added to, so a stroke gives the same lift however fast the swimmer
  // was falling.
  rb2d->SetVelocity({0, static_cast<float>(velocity)});
  if (animator) animator->SetTrigger(FLY_ACTION);
  if (ps) ps->Play(false);  // no child systems: playing it alone needs no search
}

void FlyAction::SwimAction() {
  GenericGameController* game = GenericGameController::Instance();
  const GameState state = game->gameState;
  // GAMEOVER still counts as playing so that a living ghost can swim on; the isDead checks below
  // stop a dead swimmer.
  const bool playing = state == GameState::IN_GAME || state == GameState::GAMEOVER;
  if (state != GameState::PRESS_TO_PLAY && !playing) return;
  if (IsIA) {
    if (!IAController::Instance()->isDead) Stroke();
    return;
  }
  PlayerController* player = PlayerController::Instance();
  if (player->isDead) return;
  if (state == GameState::PRESS_TO_PLAY) {
    UIController::Instance()->SetGame();
    SoundController::Instance()->PlayThrust();
    player->rb2d->SetSimulated(true);
    // Reached only from the press-to-play state, so later taps do not report a start.
    if (game->playMode == PlayMode::CHALLENGE) game->SendStart();
  } else {
    SoundController::Instance()->PlayThrust();
  }
  Stroke();
}
