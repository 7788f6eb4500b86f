/*
 * Moves the camera each physics step toward targetPosCam, which the player raises with its best
 * height, and derives the score and the fall death from the result. FixedUpdate has three cases: a
 * spaceship ride, ordinary play or tutorial, and the drop after a death. Start must run first, as
 * it finds the player and records the start position.
 */
#include "games/jumper/jump_lerp_camera_to_pos.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_ui_controller.h"

namespace {
constexpr float kLevelDepth = 15;
constexpr float kRideLagMax = 15;
constexpr float kRideLagStep = 0.2f;
constexpr float kDeadDrop = 80;
}  // namespace

void JumpLerpCameraToPos::Start() {
  cam = engine::Camera::main();
  if (!cam) cam = GetComponent<engine::Camera>();
  const engine::Vector3 at = cam ? cam->transform.Position() : transform.Position();
  currentPosCam = targetPosCam = startPos = at;
  player = engine::FindObjectOfType<JumpPlayerJump>();
}

void JumpLerpCameraToPos::AddNewPos(float yDist) { targetPosCam.y = yDist + 5; }

void JumpLerpCameraToPos::ResetCameraPos() {
  transform.SetPosition(startPos);
  currentPosCam = targetPosCam = startPos;
}

void JumpLerpCameraToPos::Place(engine::Vector3 position) {
  if (cam) cam->transform.SetPosition(position);
}

float JumpLerpCameraToPos::DeathLineY() const {
  // Without a camera the line lies at minus infinity, so no fall reaches it.
  if (!cam) return -engine::Mathf::Infinity;
  const float height = static_cast<float>(engine::Rt().screen.height);
  return cam->ScreenToWorldPoint({0, -height, kLevelDepth}).y;
}

void JumpLerpCameraToPos::FixedUpdate() {
  const GenericGameController* game = game_.Get();
  JumpPlayerJump* p = player.Get();
  if (!game || !p) return;
  const GameState state = game->gameState;
  const float dt = engine::Rt().time.FixedDeltaTime();
  const bool tutorial = state == GameState::TUTO;

  if (p->isAlive && (state == GameState::IN_GAME || tutorial)) {
    if (p->vType == JumpVehiculeType::SPACESHIP) {
      // The lag grows by 0.2 a step, so the full 15 takes about 75 steps.
      if (currentValueBelow < kRideLagMax) currentValueBelow += kRideLagStep;
      // With a step of 0.02 s and speed 2, t is 0.02, so at full lag the camera sits 14.7 below
      // its target.
      const float t = engine::Mathf::Clamp01(dt * speed * 0.5f);
      currentPosCam = {targetPosCam.x, targetPosCam.y - currentValueBelow * (1 - t), targetPosCam.z};
      if (!tutorial) scores_.Get()->UpdateScore(engine::Mathf::TruncToInt(currentPosCam.y));
      Place(currentPosCam);
      // Leaves before the death line test, so a ride cannot end in a fall death.
      return;
    }
    currentValueBelow = 0;
    const float t = engine::Mathf::Clamp01(dt * speed);
    currentPosCam = engine::Vector3::Lerp(currentPosCam, targetPosCam, t);
    Place(currentPosCam);
    // The score follows the eased camera, not the player: a best height of 40 sets the target to
    // 45, and the score climbs toward that.
    if (currentPosCam.y <= targetPosCam.y && !tutorial)
      scores_.Get()->UpdateScore(engine::Mathf::TruncToInt(currentPosCam.y));
    if (p->transform.Position().y < DeathLineY() - 1) {
      if (tutorial) {
        if (auto* ui = JumpUIController::Instance()) ui->ResetPositionGame();
      } else {
        p->ActionDead();
      }
    }
    return;
  }
  if (!p->isAlive && state == GameState::IN_GAME) {
    // Taken once, so the target stays fixed while the dead player keeps falling.
    if (!inDead) {
      targetPosCam.y = p->transform.Position().y - kDeadDrop;
      inDead = true;
    }
    currentPosCam = engine::Vector3::Lerp(currentPosCam, targetPosCam, engine::Mathf::Clamp01(dt));
    Place(currentPosCam);
  }
}
