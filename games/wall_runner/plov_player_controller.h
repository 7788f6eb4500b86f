#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "games/wall_runner/plov_die_state.h"
#include "games/wall_runner/plov_jump_state.h"
#include "games/wall_runner/plov_left_run_state.h"
#include "games/wall_runner/plov_right_run_state.h"

class Plov_AnimatorController;

// The monkey on the walls: its flags, its effects and its current state. It decides whether a hit kills it; the
// hub carries the death out. It never moves along the wall: the world moves past it.
class Plov_PlayerController : public engine::MonoBehaviour {
 public:
  float timeToJump = 0.3f;
  engine::AnimationCurve curveForJump = engine::AnimationCurve::Default();
  float jumpPower = 1;
  float diePower = 1;
  float timerDie = 1;
  engine::Ref<engine::SpriteRenderer> playerHead;
  engine::SpriteRef leftHead;
  engine::SpriteRef rightHead;
  engine::Ref<Plov_AnimatorController> animController;
  engine::Ref<engine::GameObject> playerTakeGem;
  engine::Ref<engine::GameObject> playerBigJump;
  engine::Ref<engine::GameObject> playerHit;
  std::vector<engine::Ref<engine::GameObject>> shieldEffect;
  engine::Ref<engine::ParticleSystem> shieldParticle;
  engine::Ref<engine::GameObject> particleTrail;
  float timerEnableTrail = 0.3f;
  float timerDisableHitPlayer = 1;
  // What shows the wall side by its mirrored vertical scale: the monkey's look. Its body and hitbox stay as they
  // are, so a landing never rebuilds the hitbox (and never touches again what it already touches).
  engine::Ref<engine::Transform> look;

  bool IsDie = false;
  bool CanDie = false;
  bool Shield = false;
  bool Undie = false;
  bool BigJump = false;

  void Init();
  Plov_StatesPlayer* PlayerStates() const { return playerStates; }
  // The old state exits, then the new one is current (it was made, and its entry ran, just before).
  void SetPlayerStates(Plov_StatesPlayer& next);

  // States are made in place: at most one of each kind lives at a time, and a state change allocates nothing.
  Plov_LeftRunState& NewLeftRunState();
  Plov_RightRunState& NewRightRunState();
  Plov_JumpState& NewJumpState(engine::Transform& point, std::function<void()> callback);
  Plov_DieState& NewDieState();

  void SwitchHead(bool right);
  // Mirrors the look onto the other wall.
  void FlipLook();
  void StateToTakeGem(bool state);
  void PlayerGetBigJump(bool state);
  void PlayerHit(bool state);
  void BigJumpAnimationState(bool state);
  // The hit reaction; with run, the player smashed an enemy while running.
  void PlayerIsHit(bool run);
  // The hit decision: true when this hit kills. Obstacles kill even during a leap.
  bool KillPlayer(bool obstacle);
  void KillPlayer();
  void GetShield(bool state);

  float ReturnJumpPower() const { return jumpPower; }
  float ReturnTimerDie() const { return timerDie; }
  float ReturnDiePower() const { return diePower; }
  float ReturnTimeToJump() const { return timeToJump; }
  const engine::AnimationCurve& ReturnCurveAnim() const { return curveForJump; }

 private:
  static void Restart(engine::GameObject* effect, bool state);

  Plov_StatesPlayer* playerStates = nullptr;
  std::optional<Plov_LeftRunState> leftRun_;
  std::optional<Plov_RightRunState> rightRun_;
  std::optional<Plov_JumpState> jump_;
  std::optional<Plov_DieState> die_;
};
