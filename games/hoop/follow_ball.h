/*
 * Copies the ball's position to this object on each Update, leaving rotation and scale alone;
 * without a ball it stays put.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Keeps an aura on its ball.
class FollowBall : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> ball;
  void Update() override {
    if (ball) transform.SetPosition(ball->transform.Position());
  }
};
