/*
 * Ties an item kind to the label showing its count; the panel finds the part by kind and pushes
 * counts in.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/ape_runner/ape_collectable_type.h"

namespace Vinebrook {

// One item kind's count on the item panel.
class ApeCollectablesPartUI : public engine::MonoBehaviour {
 public:
  // The panel's lookup key: of two parts with the same kind, only the later one gets updates.
  ApeCollectableType type = ApeCollectableType::None;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> amountText;

  ApeCollectableType CollectableType() const { return type; }
  void UpdateCollectableAmount(int amount);
};

}  // namespace Vinebrook
