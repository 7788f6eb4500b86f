/*
 * Writes the count into the label's own string; without a label it does nothing.
 */
#include "games/ape_runner/ape_collectables_part_ui.h"

#include "engine/format/format.h"

namespace Vinebrook {

void ApeCollectablesPartUI::UpdateCollectableAmount(int amount) {
  if (engine::Text* label = amountText.Get()) engine::FormatInto(label->MutableText(), "{0}", amount);
}

}  // namespace Vinebrook
