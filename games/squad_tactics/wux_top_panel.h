#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The battle screen's top panel: the turn timer bar and text, the nickname, the turn number and surrender.
class WUX_TopPanel : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> timerFillBar;
  engine::Ref<engine::Text> nickNameText;
  engine::Ref<engine::Text> turnText;
  engine::Ref<engine::Button> surenderButton;
  // The bar's full width.
  float maxW = 0;
  engine::Event<> OnTrySurPressed;

  void Init();
  // The bar shows the part of max left (empty for max 0), the text the seconds left as "mm : ss".
  void SetTimerValue(float leftSeconds, float max);
  void SetNickNameTurn(const std::string& nickName) { nickNameText->SetText(nickName); }
  void SetTurn(int turn) { turnText->SetText(std::to_string(turn)); }
  void TrySurrender() { OnTrySurPressed.Invoke(); }

  void Start() override { SetTimerValue(5, 30); }
};
