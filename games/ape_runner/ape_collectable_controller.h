#pragma once
#include <map>

#include "engine/core/event.h"
#include "games/ape_runner/ape_collectable_type.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// Counts the items taken, by kind.
class ApeCollectableController : public MonoSingleton<ApeCollectableController> {
 public:
  std::map<ApeCollectableType, int> collectablesDict;
  engine::Event<ApeCollectableType, int> OnCollectableAmountChanged;

  void AddCollectable(ApeCollectableType collectableType, int amount);
};

}  // namespace Vinebrook
