/*
 * Turns a press of the main button into a shot in two stages: Update asks JumpPowerController to
 * count it, and only an accepted click reaches Shoot. Shoot maps the press's horizontal place on
 * screen to a target, creates the shot at the player and passes the target to its JumpShootParent.
 */
#include "games/jumper/jump_shoot_power.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_shoot_parent.h"
#include "games/jumper/jump_sound_controller.h"

namespace {
constexpr float kShotRise = 60;
}  // namespace

void JumpShootPower::Update() {
  const GenericGameController* game = game_.Get();
  JumpPowerController* power = powerController.Get();
  if (!game || !power || !game->withPower) return;
  // A loose early exit that lets equality through; ClickPower makes the strict test.
  if (!(power->value >= static_cast<float>(power->tryShoot))) return;
  if (!engine::Input::Current().GetMouseButtonDown(0)) return;
  if (!power->ClickPower()) return;
  Shoot();
}

void JumpShootPower::Shoot() {
  if (!playerPos || !startShootPos || !endShootPos || !shoot) return;
  // Without a main camera the shot goes to the middle of the range.
  float a = 0.5f;
  if (const engine::Camera* cam = engine::Camera::main())
    a = engine::Mathf::Clamp01(cam->ScreenToViewportPoint(engine::Input::Current().MousePosition()).x);
  const float startX = startShootPos->LocalPosition().x;
  // With start and end at -10 and 10, a press at 0.75 aims at x = 5.
  const float targetX = startX + a * (endShootPos->LocalPosition().x - startX);
  const float targetY = playerPos->LocalPosition().y + kShotRise;
  engine::GameObject& copy =
      engine::Instantiate(shoot, playerPos->Position(), engine::Quaternion::identity(), parent.Get());
  if (auto* sound = JumpSoundController::Instance()) sound->PlayShootSound();
  if (auto* root = copy.GetComponent<JumpShootParent>()) root->InitRotationAndLaunchShoot(targetX, targetY);
}
