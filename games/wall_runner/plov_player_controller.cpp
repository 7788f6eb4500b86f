/*
 * Holds the player's current state, its effects and the flags that decide whether a hit kills. The
 * state builders construct a state in its own slot and SetPlayerStates then makes it current, so a
 * new run or die state is entered before the old state exits. Hits come in through
 * KillPlayer(bool), which calls for the reaction, decides, and switches to the die state when the
 * hit kills.
 */
#include "games/wall_runner/plov_player_controller.h"

#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "toolkit/coroutine_template.h"

void Plov_PlayerController::Init() {
  CanDie = true;
  SetPlayerStates(NewLeftRunState());
}

void Plov_PlayerController::SetPlayerStates(Plov_StatesPlayer& next) {
  // When a state is replaced by one of the same kind, emplace has already destroyed the old object
  // and the new one has the same address. Calling ExitState then would undo the entry of the new
  // state.
  if (playerStates && playerStates != &next) playerStates->ExitState();
  playerStates = &next;
}

Plov_LeftRunState& Plov_PlayerController::NewLeftRunState() {
  Plov_LeftRunState& state = leftRun_.emplace(*this);
  state.InitState();
  return state;
}

Plov_RightRunState& Plov_PlayerController::NewRightRunState() {
  Plov_RightRunState& state = rightRun_.emplace(*this);
  state.InitState();
  return state;
}

Plov_JumpState& Plov_PlayerController::NewJumpState(engine::Transform& point, std::function<void()> callback) {
  // InitState is not called here, unlike in the other three builders.
  return jump_.emplace(*this, point, std::move(callback));
}

Plov_DieState& Plov_PlayerController::NewDieState() {
  Plov_DieState& state = die_.emplace(*this);
  state.InitState();
  return state;
}

void Plov_PlayerController::SwitchHead(bool right) {
  if (engine::SpriteRenderer* head = playerHead.Get()) head->sprite = right ? rightHead : leftHead;
}

void Plov_PlayerController::FlipLook() {
  engine::Transform& t = look ? *look : transform;
  engine::Vector3 scale = t.LocalScale();
  // A toggle: 1 becomes -1 and the next call gives 1 again, so call it once per wall change.
  scale.y = -scale.y;
  t.SetLocalScale(scale);
}

void Plov_PlayerController::Restart(engine::GameObject* effect, bool state) {
  if (!effect) return;
  // Switching off first makes an effect that is already showing start over.
  effect->SetActive(false);
  effect->SetActive(state);
}

void Plov_PlayerController::StateToTakeGem(bool state) { Restart(playerTakeGem.Get(), state); }
void Plov_PlayerController::PlayerGetBigJump(bool state) { Restart(playerBigJump.Get(), state); }
void Plov_PlayerController::PlayerHit(bool state) { Restart(playerHit.Get(), state); }

void Plov_PlayerController::BigJumpAnimationState(bool state) {
  if (animController) animController->SetAnimation(Plov_AnimationListStatic::Animation_BoostJump, state);
  BigJump = state;
}

void Plov_PlayerController::PlayerIsHit(bool run) {
  // During a big jump a hit shows no reaction, though KillPlayer still makes its decision.
  if (BigJump) return;
  PlayerHit(true);
  CoroutineTemplate::WaitAndDoCoroutine(*this, timerDisableHitPlayer, [this] { PlayerHit(false); });
  if (!run) return;
  engine::SetActive(particleTrail.Get(), true);
  if (animController) animController->SetAnimation(Plov_AnimationListStatic::Animation_AttackPlayerRun);
  CoroutineTemplate::WaitAndDoCoroutine(*this, timerEnableTrail, [this] { engine::SetActive(particleTrail.Get(), false); });
}

bool Plov_PlayerController::KillPlayer(bool obstacle) {
  PlayerIsHit(false);
  bool dies = false;
  // Shield stops every hit, and so does Undie or IsDie. CanDie false stops only hits that are not
  // obstacles: with it false and the other flags clear, an obstacle fails the second test but
  // passes the third and kills.
  if (Shield)
    dies = false;
  else if (CanDie && !IsDie && !Undie)
    dies = true;
  else if (obstacle && !Undie && !IsDie)
    dies = true;
  if (dies) KillPlayer();
  return dies;
}

void Plov_PlayerController::KillPlayer() { SetPlayerStates(NewDieState()); }

void Plov_PlayerController::GetShield(bool state) {
  Shield = state;
  for (auto& effect : shieldEffect) engine::SetActive(effect.Get(), state);
  if (engine::ParticleSystem* particles = shieldParticle.Get()) {
    if (state) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
  if (!state)
    if (Plov_MainUI* ui = Plov_GameController::Instance()->MainUI()) ui->DeactiveShield();
}
