#pragma once
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_character.h"
#include "games/arena_shooter/qex_health_bar_ui.h"
#include "games/arena_shooter/qex_player_animator_controller.h"
#include "games/arena_shooter/qex_player_attack_controller.h"
#include "games/arena_shooter/qex_player_movement_controller.h"

// The hero: moved by the joystick, firing by itself, dying when its last layer is gone.
class QEX_PlayerController : public QEX_Character {
 public:
  static constexpr const char* playerDeathSound = "CharDie";
  static constexpr const char* playerAttackSound = "FireBall";
  static constexpr const char* playerTakeDMG = "CharDmg";

  engine::Ref<QEX_PlayerAnimatorController> animatorController;
  engine::Ref<QEX_PlayerAttackController> atackController;
  std::vector<engine::Ref<QEX_HealthBarUI>> hpBars;

  QEX_PlayerAnimatorController* AnimatorController() const { return animatorController.Get(); }
  QEX_PlayerMovementController* MovementController() const;
  QEX_PlayerAttackController* AttackController() const { return atackController.Get(); }

  engine::Collider2D* Collider() const override;
  void Init() override;
  void DoUpdate() override {}
  void DoFixedUpdate() override;
  void OnPlayerDie() override {}

  // The host's power: a full extra layer on top, and the look that goes with it.
  void SetUpHealthPowerup(int32_t newLayerHP, bool isHealable, const engine::AnimatorControllerPtr& healthAnimatorController);

 private:
  void ZeroHealth();
  void Damaged(int32_t amount, int32_t newHealth);
  void Moved(engine::Vector3 direction);
  void Stopped();
  void Attacked();
};
