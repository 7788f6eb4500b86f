/*
 * Turns presses on cards and slots into events carrying a unit kind, and passes slots between a
 * free and a used list. A card press only raises its event; a slot is filled by a separate call to
 * AddChosenUI. A slot press raises its event and also frees the slot.
 */
#include "games/squad_tactics/wux_squad_choose_ui.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

void WUX_SquadChooseUI::Init(const std::vector<WUX_UnitStatsRef>& stats) {
  // Measured before any resizing, because SetUpTimerFill scales this width and a later reading
  // would return the shrunken bar.
  maxW = engine::RectOf(timerFill->gameObject).rect().width;
  used.clear();
  for (size_t i = 0; i < stats.size(); ++i) {
    // Cards and kinds pair by index; cards beyond the last kind are left as they are.
    WUX_UnitUI* card = i < unitUIs.size() ? unitUIs[i].Get() : nullptr;
    if (!card || !stats[i]) {
      engine::Debug::LogWarning("WUX - No shop card for unit kind " + std::to_string(i));
      continue;
    }
    card->Init(stats[i]);
    card->gameObject.SetActive(true);
    card->OnUnitPress.Add<&WUX_SquadChooseUI::OnCardPressed>(this);
  }
  for (auto& ref : choseUnitUIs)
    if (WUX_ChoseUnitUI* slot = ref.Get()) {
      slot->Init();
      slot->Hide();
      slot->OnPress.Add<&WUX_SquadChooseUI::OnSlotPressed>(this);
    }
}

void WUX_SquadChooseUI::SetupBananasCount(int32_t bananasCount) { bananasLeft->SetText(std::to_string(bananasCount)); }

void WUX_SquadChooseUI::SetUpTimerFill(float filled) {
  if (engine::Image* bar = timerFill.Get())
    engine::RectOf(bar->gameObject).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, maxW * filled);
}

bool WUX_SquadChooseUI::HasFreeSlot() const {
  // A non-empty list is not enough, as its references may be dead.
  return std::any_of(choseUnitUIs.begin(), choseUnitUIs.end(), [](const auto& slot) { return slot.Get() != nullptr; });
}

void WUX_SquadChooseUI::AddChosenUI(WUX_UnitStatsRef unit) {
  // Dead references go first, so front() below is a live slot.
  std::erase_if(choseUnitUIs, [](const auto& slot) { return !slot; });
  if (choseUnitUIs.empty()) return;
  engine::Ref<WUX_ChoseUnitUI> slot = choseUnitUIs.front();
  choseUnitUIs.erase(choseUnitUIs.begin());
  slot->Show(std::move(unit));
  used.push_back(slot);
  slot->transform.SetAsLastSibling();
}

void WUX_SquadChooseUI::OnCardPressed(WUX_UnitUI* card) {
  if (card && card->CurrentStats) OnUnitUIPress.Invoke(card->CurrentStats);
}

void WUX_SquadChooseUI::OnSlotPressed(WUX_ChoseUnitUI* slot) {
  // Only a slot showing a bought kind gives one back.
  auto at = std::find(used.begin(), used.end(), slot);
  if (!slot || at == used.end() || !slot->CurrentStats) return;
  // Listeners run before the slot is freed, so HasFreeSlot does not count it yet.
  OnChosenPress.Invoke(slot->CurrentStats);
  used.erase(at);
  choseUnitUIs.emplace_back(slot);
  slot->Hide();
}
