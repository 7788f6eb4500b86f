/*
 * Declares the popup for scored baskets, with its timing state and the images it can show.
 * ShowPopupWithImage arms it by setting pShowing to STARTING, and Update runs it back to IDLE;
 * ShowPopup is a separate coroutine that scales and deactivates the component's own object.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The popup image index of a scored basket.
enum class ComboType {
  // SpriteFor uses these numbers as positions in its table, so a changed value or order must be
  // changed there too.
  pointCombo1 = 0, pointCombo2 = 1, pointCombo3 = 2, pointCombo4 = 3, pointCombo5 = 4, pointComboMN1 = 5,
  pointComboMN2 = 6, pointComboMN3 = 7, pointComboMN4 = 8, pointComboMN5 = 9, pointComboMN = 10, pointComboN = 11
};
// STARTING covers the growth and the hold after it; IDLE makes Update return at once.
enum class PopupShowing { STARTING = 0, IDLE = 1 };
enum class PopupAnimType { CLASSIC = 0, POWER = 1, POWER_COMBO = 2 };

// The points of each scored basket of the player's ball, as a growing image popup.
class PopupScipt : public engine::MonoBehaviour {
 public:
  // Scale factor over seconds since the popup was shown.
  engine::AnimationCurve anim;
  engine::Ref<engine::Image> mTopClassic;
  engine::Ref<engine::Text> textPower, textPowerCombo;
  std::vector<engine::Ref<engine::Text>> mTextsPower;
  engine::Ref<engine::GameObject> goTopClassic, goPower;
  engine::Ref<engine::Image> topPower, topPowerCombo;
  engine::SpriteRef imagePowerNormal, imagePowerSpeed;
  engine::Ref<engine::GameObject> goPowerCombo;
  float currentTime = 0;
  // End of the growth and end of the popup, in seconds before multiplying by gameSpeed. Keep this
  // one below maxTime to leave a hold.
  float intermediateTime = 1;
  float maxTime = 2;
  PopupShowing pShowing = PopupShowing::IDLE;
  PopupAnimType mAnimType = PopupAnimType::CLASSIC;
  engine::SpriteRef pointCombo1, pointCombo2, pointCombo3, pointCombo4, pointCombo5, pointComboMN1, pointComboMN2,
      pointComboMN3, pointComboMN4, pointComboMN5, pointComboMN, pointComboN;
  engine::SpriteRef mSpritePower, mSpriteComboPower;
  // Points at the object being scaled, or is null when the chosen object is not set.
  engine::Ref<engine::Transform> currentTransform;

  void ShowPopupWithImage(int32_t type, bool powered, int32_t value, bool isCombo);
  engine::Routine ShowPopup();
  void Update() override;

 private:
  engine::SpriteRef SpriteFor(int32_t type) const;
};
