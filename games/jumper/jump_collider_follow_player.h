#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class JumpPlayerJump;

// The screen sides: two triggers that travel with the player's height. A player touching one goes to the other
// side, chosen by the way it faces rather than by the side it touched, and the companion ship goes with it.
class JumpColliderFollowPlayer : public engine::MonoBehaviour {
 public:
  engine::Ref<JumpPlayerJump> Player;
  engine::Ref<engine::Transform> spaceShip;
  float startXLeft = 0;
  float startXRight = 0;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
