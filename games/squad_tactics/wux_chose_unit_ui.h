#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/squad_tactics/wux_unit_stats.h"

// A chosen slot: shows one bought kind; its close button asks for the refund.
class WUX_ChoseUnitUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> unitSelectedImage;
  WUX_UnitStatsRef CurrentStats;
  engine::Event<WUX_ChoseUnitUI*> OnPress;

  void Init();
  void Show(WUX_UnitStatsRef stats);
  void Hide();
  void Close() { OnPress.Invoke(this); }
};
