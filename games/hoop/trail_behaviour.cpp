/*
 * Moves onto the ball each frame; without one, stays put.
 */
#include "games/hoop/trail_behaviour.h"

#include "games/hoop/ball_player.h"

void TrailBehaviour::Update() {
  if (ball) transform.SetPosition(ball->transform.Position());
}
