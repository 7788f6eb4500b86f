#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/squad_tactics/wux_chose_unit_ui.h"
#include "games/squad_tactics/wux_unit_stats.h"
#include "games/squad_tactics/wux_unit_ui.h"

// The squad shop: a card per kind, the budget left and the chosen slots in buying order.
class WUX_SquadChooseUI : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<WUX_UnitUI>> unitUIs;
  // The free slots, in the order they will be used.
  std::vector<engine::Ref<WUX_ChoseUnitUI>> choseUnitUIs;
  engine::Ref<engine::Button> readyButton;
  engine::Ref<engine::Text> bananasLeft;
  engine::Ref<engine::Image> timerFill;
  // The slots in use.
  std::vector<engine::Ref<WUX_ChoseUnitUI>> used;
  // The timer bar's fill, as a fraction.
  float testV = 0;
  // A card's kind asks to be bought.
  engine::Event<WUX_UnitStatsRef> OnUnitUIPress;
  // A chosen slot's kind asks to be refunded.
  engine::Event<WUX_UnitStatsRef> OnChosenPress;
  float maxW = 0;

  void Init(const std::vector<WUX_UnitStatsRef>& stats);
  void SetupBananasCount(int32_t bananasCount);
  void SetUpTimerFill(float filled);
  // Whether a free slot is left for one more kind.
  bool HasFreeSlot() const;
  // The first free slot shows the kind, last in line among its siblings.
  void AddChosenUI(WUX_UnitStatsRef unit);

  void Update() override { SetUpTimerFill(testV); }

 private:
  void OnCardPressed(WUX_UnitUI* card);
  void OnSlotPressed(WUX_ChoseUnitUI* slot);
};
