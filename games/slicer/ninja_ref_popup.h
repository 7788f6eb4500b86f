#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/text.h"
#include "games/slicer/popup_style.h"

// One popup: its texts and picture show for timeToShow real seconds, scaled along acAnim.
class NinjaRefPopup : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> tPrimary, tSecondary;
  engine::Ref<engine::GameObject> child;
  float timeToShow = 3;
  float currentTime = 0;
  float timeElapsed = 0;
  PopupType popupType = PopupType::HIDDEN;
  engine::AnimationCurve acAnim;

  // With a secondary text: "{secondaryValue} foods" and "+{value}"; the picture shows and shakes.
  void ShowPopUp(int32_t value, int32_t secondaryValue);
  // The primary text alone, with this text.
  void ShowGoldBuffPopUp(std::string_view text);
  // Texts hidden at once; the picture stays as it is.
  void CancelPopup();

  void Update() override;

 private:
  void BecomePlaying();
};
