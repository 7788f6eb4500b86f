/*
 * Keeps one ball's streak (cSerie) and combo level (cCombo) and turns each basket into points. A
 * ball's triggers call GetScore, which raises the streak, lets CheckUpdateCombo choose between a
 * level-up and an ordinary basket, and adds the HoopPay amount to the player's or the opponent's
 * total. GetScoreByCSerie walks the same streak but only returns the points. The streak must be
 * raised before the level lookup, which expects the new count.
 */
#include "games/hoop/combo_script.h"

#include "bridge/generic_game_controller.h"
#include "engine/math/mathf.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_shader_controller.h"
#include "games/hoop/hoop_shader_script.h"
#include "games/hoop/hoop_ui_controller.h"
#include "games/hoop/popup_scipt.h"

bool ComboScript::IsIA() const { return gameObject.CompareTag("IA"); }

void ComboScript::Recolour(EnumCombo level) {
  auto* shader = HoopShaderController::Instance();
  if (!shader || !trail) return;
  shader->ChangeColor(trail->material(), level);
}

void ComboScript::PlayScoreParticle() {
  if (!IsIA() && psScore) psScore->Play();
}

void ComboScript::GetScore(bool isFail, bool isIA, bool powered) {
  if (isFail) {
    cCombo = EnumCombo::LEVEL_0;
    Recolour(EnumCombo::LEVEL_0);
    cSerie = 0;
    return;
  }
  // Placed before the state check so that the hoop also reacts to a tutorial basket, which earns
  // nothing and leaves the streak alone.
  if (auto* hoop = HoopHoopController::Instance(); hoop && hoop->sShader) hoop->sShader->LauchHoop();
  auto* gc = GenericGameController::Instance();
  if (!gc || gc->gameState == GameState::TUTO) return;
  ++cSerie;
  auto* scores = HoopScoreController::Instance();
  if (isIA) {
    scores->AddGhostScore(CheckUpdateCombo(powered));
  } else {
    if (powered) {
      auto* hoopGame = dynamic_cast<HoopGameController*>(gc);
      // The power's value comes on top of the normal pay and loses its fraction: 50.9 adds 50.
      if (hoopGame && hoopGame->mHoopPower) scores->AddScore(engine::Mathf::TruncToInt(hoopGame->mHoopPower->value));
    }
    scores->AddScore(CheckUpdateCombo(powered));
  }
  if (auto* ui = HoopUIController::Instance()) ui->UpdateScore();
}

int32_t ComboScript::CheckUpdateCombo(bool powered) {
  auto* gc = GenericGameController::Instance();
  const EnumComboStep step = gc ? gc->state : EnumComboStep::NORMAL;
  // LEVEL_0 here means that this count brings no new level, not that the level drops; cCombo then
  // stays and sets the pay.
  const EnumCombo up = LevelUpAtSerie(cSerie);
  if (up != EnumCombo::LEVEL_0) {
    cCombo = up;
    // LevelUp plays the score particle itself, so this branch does not call PlayScoreParticle.
    const int32_t points = LevelUp(up, step, true, powered);
    Recolour(up);
    return points;
  }
  if (step == EnumComboStep::SPEED) {
    PlayScoreParticle();
    return ScoreByComboSpeed(!IsIA(), powered);
  }
  const int32_t points = ScoreByComboNormal(!IsIA(), powered);
  PlayScoreParticle();
  return points;
}

int32_t ComboScript::LevelUp(EnumCombo level, EnumComboStep step, bool showScore, bool powered) {
  // Steps other than NORMAL and SPEED pay nothing and show no popup.
  if (step != EnumComboStep::NORMAL && step != EnumComboStep::SPEED) return 0;
  const bool speed = step == EnumComboStep::SPEED;
  const int32_t points = HoopPay(level, speed);
  if (!IsIA() && showScore) {
    if (popScript) popScript->ShowPopupWithImage(HoopPopupImage(level, speed), powered, points, true);
    if (psScore) psScore->Play();
  }
  return points;
}

// These five names run one below the level they pay: GetLevel0 pays LEVEL_1 and GetLevel4 pays
// LEVEL_5. They leave cCombo unchanged.
int32_t ComboScript::GetLevel0(EnumComboStep s, bool show, bool p) { return LevelUp(EnumCombo::LEVEL_1, s, show, p); }
int32_t ComboScript::GetLevel1(EnumComboStep s, bool show, bool p) { return LevelUp(EnumCombo::LEVEL_2, s, show, p); }
int32_t ComboScript::GetLevel2(EnumComboStep s, bool show, bool p) { return LevelUp(EnumCombo::LEVEL_3, s, show, p); }
int32_t ComboScript::GetLevel3(EnumComboStep s, bool show, bool p) { return LevelUp(EnumCombo::LEVEL_4, s, show, p); }
int32_t ComboScript::GetLevel4(EnumComboStep s, bool show, bool p) { return LevelUp(EnumCombo::LEVEL_5, s, show, p); }

// Pays for the level already held. The popup's last argument is false at LEVEL_0, whereas LevelUp
// passes true.
int32_t ComboScript::AtLevel(bool speed, bool showScore, bool powered) {
  const int32_t points = HoopPay(cCombo, speed);
  if (showScore && popScript)
    popScript->ShowPopupWithImage(HoopPopupImage(cCombo, speed), powered, points, cCombo != EnumCombo::LEVEL_0);
  return points;
}

int32_t ComboScript::ScoreByComboNormal(bool showScore, bool powered) { return AtLevel(false, showScore, powered); }
int32_t ComboScript::ScoreByComboSpeed(bool showScore, bool powered) { return AtLevel(true, showScore, powered); }

// The total is not touched, so the caller has to add the returned points; a miss returns 0 and
// clears streak and level.
int32_t ComboScript::GetScoreByCSerie(bool fail) {
  if (!fail) return SetComboAndGetScore();
  cCombo = EnumCombo::LEVEL_0;
  cSerie = 0;
  Recolour(EnumCombo::LEVEL_0);
  return 0;
}

// Differs from CheckUpdateCombo in that a level-up shows no popup, power is ignored, and an
// ordinary basket in a step other than NORMAL or SPEED pays 0.
int32_t ComboScript::SetComboAndGetScore() {
  const int32_t old = cSerie;
  cSerie = old + 1;
  auto* gc = GenericGameController::Instance();
  const EnumComboStep step = gc ? gc->state : EnumComboStep::NORMAL;
  const EnumCombo up = LevelUpAtSerie(cSerie);
  if (up != EnumCombo::LEVEL_0) {
    cCombo = up;
    const int32_t points = LevelUp(up, step, false, false);
    Recolour(up);
    return points;
  }
  if (step == EnumComboStep::SPEED) return ScoreByComboSpeed(!IsIA(), false);
  if (step == EnumComboStep::NORMAL) return ScoreByComboNormal(!IsIA(), false);
  return 0;
}
