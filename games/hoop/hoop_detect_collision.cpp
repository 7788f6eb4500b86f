/*
 * Turns ball contacts into the hoop's shake. A solid hit shakes it only while the ball's
 * alreadyShakeHoop is false, and sets that flag; a trigger entry shakes it regardless and leaves
 * the flag alone.
 */
#include "games/hoop/hoop_detect_collision.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/hoop_hoop_controller.h"

namespace {
void Shake() {
  if (auto* hoop = HoopHoopController::Instance()) hoop->ShakingMove();
}
}  // namespace

void HoopDetectCollision::OnCollisionEnter(engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject;
  if (other.CompareTag("Player")) {
    // The tag decides which component to look for, since the player's ball and the opponent's are
    // different types with a flag each.
    auto* ball = other.GetComponent<BallPlayer>();
    if (ball && !ball->alreadyShakeHoop) {
      ball->alreadyShakeHoop = true;
      Shake();
    }
  } else if (other.CompareTag("IA")) {
    auto* ball = other.GetComponent<Ball>();
    if (ball && !ball->alreadyShakeHoop) {
      ball->alreadyShakeHoop = true;
      Shake();
    }
  }
}

void HoopDetectCollision::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player") || other.CompareTag("IA")) Shake();
}
