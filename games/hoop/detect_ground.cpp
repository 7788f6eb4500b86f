/*
 * Hands a ball that enters the trigger back through OnGround, unless its isCollided flag shows it
 * has already been dealt with.
 */
#include "games/hoop/detect_ground.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/combo_script.h"

void DetectGround::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("IA")) {
    auto* ball = other.GetComponent<Ball>();
    if (ball && !ball->isCollided) ball->OnGround();
  } else if (other.CompareTag("Player")) {
    auto* ball = other.GetComponent<BallPlayer>();
    if (!ball || ball->isCollided) return;
    // A side wall reports the player's miss to the streak here; on a floor this method calls
    // OnGround alone.
    if (isWallLeftRight)
      if (auto* combo = other.GetComponent<ComboScript>()) combo->GetScore(true, false, false);
    ball->OnGround();
  }
}
