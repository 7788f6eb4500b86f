#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/wall_runner/plov_enemy.h"
#include "games/wall_runner/plov_two_point_move.h"

class Plov_Trigger;

// A monkey that starts moving when the player comes near, with a warning sign on the match screen.
class Plov_MovableEnemy : public Plov_Enemy {
 public:
  Plov_TwoPointMove enemyMover;
  engine::Ref<Plov_Trigger> trigger;
  engine::Ref<engine::Transform> bodyEnemy;
  engine::Ref<Plov_Trigger> triggerToStartMove;
  engine::Ref<Plov_Trigger> triggerToExitPlayer;

  void Init() override;
  void Reuse() override;
  void OnHitTrigger() override;

 private:
  void OnTriggerPlayerEnter();
  void OnTriggerPlayerExit();
  void KillEnemy();
};
