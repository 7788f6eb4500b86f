/*
 * Tracks shots against a grant: SetPower stores it, each accepted ClickPower raises tryShoot, and
 * shootLeft takes the difference. The shot that uses up the grant sets isFading. From then on
 * Update lowers the ship sprite's alpha over maxTime seconds and latches isFaded, which ends its
 * work.
 */
#include "games/jumper/jump_power_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_ui_controller.h"

int32_t JumpPowerController::shootLeft() const {
  return engine::Mathf::AddSaturated(engine::Mathf::TruncToInt(value), -tryShoot);
}

void JumpPowerController::Start() {
  if (spaceShipPlayer && !mSpriteRSpaceShip) mSpriteRSpaceShip = spaceShipPlayer->GetComponent<engine::SpriteRenderer>();
}

void JumpPowerController::SetPower(const Power& power) {
  count = 1;
  value = power.value;
  engine::SetActive(spaceShipPlayer.Get(), true);
  if (auto* ui = JumpUIController::Instance()) ui->UpdateShootNumber();
}

bool JumpPowerController::ClickPower() {
  GenericGameController* game = GenericGameController::Instance();
  // Written as a negated comparison so that a NaN grant is refused too. A value of 4 accepts
  // clicks while tryShoot is 0 to 3.
  if (!game || !(value > static_cast<float>(tryShoot)) || game->gameState != GameState::IN_GAME) return false;
  game->usedPower = true;
  // isSended limits the report to the first accepted shot.
  if (!isSended) {
    game->SendUsedPower();
    isSended = true;
  }
  tryShoot = engine::Mathf::AddSaturated(tryShoot, 1);
  if (auto* ui = JumpUIController::Instance()) ui->UpdateShootNumber();
  if (value <= static_cast<float>(tryShoot) && !isFading) isFading = true;
  return true;
}

void JumpPowerController::Update() {
  if (!isFading || isFaded) return;
  timeElapsed += engine::Rt().time.DeltaTime();
  if (mSpriteRSpaceShip) mSpriteRSpaceShip->color.a = 1 - timeElapsed / maxTime;
  if (timeElapsed >= maxTime) {
    timeElapsed = 0;
    isFaded = true;
  }
}
