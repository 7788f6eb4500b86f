#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class BallPlayer;

// Keeps a trail on the player's ball.
class TrailBehaviour : public engine::MonoBehaviour {
 public:
  engine::Ref<BallPlayer> ball;
  void Update() override;
};
