/*
 * Turns contact with objects tagged Obstacle into a death, of the player's swimmer or of the ghost
 * depending on isIA. Trigger, collision-enter and collision-stay callbacks share one filter, so a
 * solid obstacle still touched when the shield runs out kills on a later stay callback. A death is
 * recorded on the matching controller and zeroes the sprite's _Speed.
 */
#include "games/swimmer/obstacle_detection.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/collision_2d.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/parallax_left.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/shield_power.h"
#include "games/swimmer/ui_controller.h"

void ObstacleDetection::Start() {
  // The scene may point at the animator of a child; otherwise the swimmer's own.
  if (!animDrifty) animDrifty = GetComponent<engine::Animator>();
}

void ObstacleDetection::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject); }
void ObstacleDetection::OnCollisionEnter2D(engine::Collision2D& collision) { Contact(collision.gameObject); }
void ObstacleDetection::OnCollisionStay2D(engine::Collision2D& collision) { Contact(collision.gameObject); }

void ObstacleDetection::Contact(const engine::GameObject& other) {
  if (!other.CompareTag("Obstacle")) return;
  if (GenericGameController::Instance()->gameState != GameState::GAMEOVER) {
    ShieldPower* shield = GetComponent<ShieldPower>();
    // ActivatePower returns false while a shield is already running, so inShield has to be tested
    // as well.
    if (shield && (shield->ActivatePower() || shield->inShield)) return;
    DeadTrigger();
  }
  // After game over the player's contacts no longer count, but the ghost can still die.
  if (isIA) DeadTrigger();
}

void ObstacleDetection::DeadTrigger() {
  engine::Debug::Log("DEAD TRIGGER");
  GenericGameController* game = GenericGameController::Instance();
  if (isIA) {
    engine::Debug::Log("DEAD IA");
    IAController* ghost = IAController::Instance();
    // Tested before isDead is set, so repeated contacts do not report the ghost's end again.
    if (!ghost->isDead) game->SendEndGhost();
    ghost->isDead = true;
    if (ghost->iaCC2d) ghost->iaCC2d->SetEnabled(false);
  } else {
    if (animDrifty) animDrifty->SetBool("isDead", true);
    PlayerController* player = PlayerController::Instance();
    player->isDead = true;
    if (game->withIA) {
      // The drift is switched on only if the ghost outlives the player.
      if (!IAController::Instance()->isDead && player->userParallax) player->userParallax->SetEnabled(true);
      if (game->playMode == PlayMode::CHALLENGE) game->SendEnd();
    }
    UIController::Instance()->SetGameOver();
  }
  if (sprite) sprite->material().SetFloat("_Speed", 0);
}
