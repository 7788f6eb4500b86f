/*
 * Start subscribes to the item counts and the tutorial's end, then indexes the parts by kind so
 * that a change reaches its label directly. Validate has to have filled the part list before that,
 * unless it was set by hand.
 */
#include "games/ape_runner/ape_collectables_ui.h"

#include "games/ape_runner/ape_collectable_controller.h"
#include "games/ape_runner/ape_collectables_part_ui.h"
#include "games/ape_runner/ape_tutorial_controller.h"

namespace Vinebrook {

void ApeCollectablesUI::Validate() {
  // A list that already has entries is kept as it is.
  if (!apeCollectablesParts.empty()) return;
  for (ApeCollectablesPartUI* part : GetComponentsInChildren<ApeCollectablesPartUI>(true))
    apeCollectablesParts.emplace_back(part);
}

void ApeCollectablesUI::Start() {
  if (ApeCollectableController* items = ApeCollectableController::Instance())
    items->OnCollectableAmountChanged.Add<&ApeCollectablesUI::OnAmountChanged>(this);
  ApeTutorialController* tutorial = ApeTutorialController::Instance();
  if (tutorial) tutorial->OnTutorialFinished.Add<&BaseCanvasGroup::Show>(static_cast<BaseCanvasGroup*>(this));
  collectablesUIsDict.clear();
  for (auto& ref : apeCollectablesParts)
    if (ApeCollectablesPartUI* part = ref.Get()) {
      collectablesUIsDict[part->CollectableType()] = ref;
      part->UpdateCollectableAmount(0);
    }
  // The panel is hidden only while a tutorial is active; Show, subscribed above, brings it back
  // when that finishes.
  if (tutorial && tutorial->TutorialActive()) HideInstant();
}

void ApeCollectablesUI::OnAmountChanged(ApeCollectableType type, int amount) {
  auto it = collectablesUIsDict.find(type);
  // A kind without a part on the panel is ignored.
  if (it == collectablesUIsDict.end()) return;
  if (ApeCollectablesPartUI* part = it->second.Get()) part->UpdateCollectableAmount(amount);
}

}  // namespace Vinebrook
