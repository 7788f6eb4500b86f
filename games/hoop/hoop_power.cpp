/*
 * Takes the golden-ball power from grant to end. SetPower loads one use; ClickPower or
 * ActivatePower spends it, raises inPower and turns the ball gold, and AddValue counts tries until
 * the power runs out. Both ways in test count and inPower first, so a second power cannot start
 * while one is running.
 */
#include "games/hoop/hoop_power.h"

#include "bridge/generic_game_controller.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/hoop_color_ball.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_sound_controller_bis.h"
#include "games/hoop/hoop_ui_controller.h"

void HoopPower::Start() { ResetGameMaterial(); }

void HoopPower::SetPower(const Power& power) {
  count = 1;
  value = power.value;
  if (auto* ui = HoopUIController::Instance()) ui->SetPowerAlpha(1);
}

void HoopPower::ClickPower() {
  auto* gc = GenericGameController::Instance();
  if (count <= 0 || inPower || !gc || gc->gameState != GameState::IN_GAME) return;
  inPower = true;
  count -= 1;
  // SendEnd later reports this flag along with the score.
  gc->usedPower = true;
  gc->SendUsedPower();
  if (auto* sound = HoopSoundControllerBis::Instance()) sound->PlayBonusSound();
  if (auto* ui = HoopUIController::Instance()) ui->SetPowerAlpha(0.25f);
  ChangeGoldColorBall();
}

// Unlike ClickPower, this checks no game state, leaves usedPower alone and sends nothing; true
// tells the caller that a use was spent.
bool HoopPower::ActivatePower() {
  if (count <= 0 || inPower) return false;
  count -= 1;
  inPower = true;
  currentValue = 0;
  if (auto* sound = HoopSoundControllerBis::Instance()) sound->PlayBonusSound();
  if (auto* ui = HoopUIController::Instance()) ui->SetPowerAlpha(0.25f);
  ChangeGoldColorBall();
  return true;
}

void HoopPower::ChangeGoldColorBall() {
  if (auto* colours = HoopColorBall::Instance())
    ChangeMaterialColorBall(colours->goldColorPlayer, colours->whiteLinePlayer, 0);
  // mBallPlayer belongs to the hoop game's own controller, hence the cast; with another controller
  // the trail step is skipped.
  if (auto* hoop = dynamic_cast<HoopGameController*>(GenericGameController::Instance()); hoop && hoop->mBallPlayer)
    hoop->mBallPlayer->ActivatePowerTrail();
}

void HoopPower::ResetGameMaterial() {
  // The material must be fetched before any colouring, because ChangeMaterialColorBall returns
  // early while mtl is unset.
  if (meshRenderer) mtl = meshRenderer->sharedMaterial();
  if (auto* colours = HoopColorBall::Instance())
    ChangeMaterialColorBall(colours->mainColorPlayer, colours->whiteLinePlayer, 0);
}

void HoopPower::ChangeMaterialColorBall(engine::Color ball, engine::Color line, float smoothness) {
  if (!mtl) return;
  mtl->SetColor("_colorBackground", ball);
  mtl->SetColor("_lineColor", line);
  mtl->SetFloat("_smoothness", smoothness);
}

void HoopPower::AddValue() {
  tryShoot += 1;
  // With maxTryShoot 3 and tryShoot at 0, two calls leave the power running and the third ends it.
  if (tryShoot >= maxTryShoot) inPower = false;
}
