/*
 * Shows one image popup per call and times its growth and removal. ShowPopupWithImage picks the
 * sprite and the object to show, then resets the clock; Update scales that object and hides it
 * when its time is up. A call during a running popup restarts it with the new content.
 */
#include "games/hoop/popup_scipt.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_power.h"

namespace {
float GameSpeed() {
  auto* gc = GenericGameController::Instance();
  return gc ? gc->gameSpeed : 1.0f;
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

engine::SpriteRef PopupScipt::SpriteFor(int32_t type) const {
  const engine::SpriteRef* table[] = {&pointCombo1,   &pointCombo2,   &pointCombo3,   &pointCombo4,
                                      &pointCombo5,   &pointComboMN1, &pointComboMN2, &pointComboMN3,
                                      &pointComboMN4, &pointComboMN5, &pointComboMN};
  // The table follows the ComboType values: type 5 gives pointComboMN1. Type 11 and values outside
  // the range, negative ones too, give pointComboN.
  if (type >= 0 && type <= 10) return *table[type];
  return pointComboN;
}

void PopupScipt::ShowPopupWithImage(int32_t type, bool powered, int32_t /*value*/, bool isCombo) {
  mAnimType = PopupAnimType::CLASSIC;
  engine::SpriteRef sprite = SpriteFor(type);
  if (mTopClassic) mTopClassic->sprite = sprite;
  if (powered) {
    mAnimType = PopupAnimType::POWER;
    auto* gc = GenericGameController::Instance();
    const bool speed = gc && gc->state == EnumComboStep::SPEED;
    // A combo keeps its points sprite even when powered; otherwise the SPEED state chooses between
    // the two power images.
    if (topPower) topPower->sprite = isCombo ? sprite : (speed ? imagePowerSpeed : imagePowerNormal);
    float bonus = 0;
    // Without a hoop controller or its power the bonus stays 0 and the text reads "+0".
    if (auto* hoop = dynamic_cast<HoopGameController*>(gc); hoop && hoop->mHoopPower) bonus = hoop->mHoopPower->value;
    const std::string text = "+" + engine::ShortestText(bonus);
    for (auto& t : mTextsPower)
      if (t) t->SetText(text);
  }
  Show(goTopClassic, mAnimType == PopupAnimType::CLASSIC);
  Show(goPower, mAnimType == PopupAnimType::POWER);
  Show(goPowerCombo, mAnimType == PopupAnimType::POWER_COMBO);
  const auto& shown = mAnimType == PopupAnimType::CLASSIC ? goTopClassic
                      : mAnimType == PopupAnimType::POWER ? goPower
                                                          : goPowerCombo;
  currentTransform = shown ? &shown->transform : nullptr;
  currentTime = 0;
  pShowing = PopupShowing::STARTING;
}

void PopupScipt::Update() {
  if (pShowing != PopupShowing::STARTING) return;
  currentTime += engine::Rt().time.DeltaTime();
  const float speed = GameSpeed();
  // With a gameSpeed of 1 the popup grows during the first second, holds its size and is hidden at
  // 2 seconds; a gameSpeed of 2 doubles both limits.
  if (currentTime >= maxTime * speed) {
    pShowing = PopupShowing::IDLE;
    Show(goPower, false);
    Show(goTopClassic, false);
    Show(goPowerCombo, false);
  }
  if (currentTime < intermediateTime * speed && currentTransform) {
    // The curve is read in plain seconds; gameSpeed stretches the window but not the curve.
    const float s = anim.Evaluate(currentTime);
    currentTransform->SetLocalScale({s, s, s});
  }
}

engine::Routine PopupScipt::ShowPopup() {
  // Sets the scale once, from the curve two frames in, with no further growth. The whole object is
  // then deactivated after one gameSpeed wait.
  const float s = anim.Evaluate(2 * engine::Rt().time.DeltaTime());
  transform.SetLocalScale({s, s, s});
  co_await engine::WaitForSeconds(GameSpeed());
  gameObject.SetActive(false);
}
