#pragma once
#include <map>

#include "engine/core/event.h"
#include "games/ape_runner/ape_collectable_type.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// Counts the items taken, by kind.
class ApeCollectableController : public MonoSingleton<ApeCollectableController> {
 public:
  // Every kind is in from the start, so that taking the first of a kind mid-run adds no entry.
  std::map<ApeCollectableType, int> collectablesDict{{ApeCollectableType::None, 0},
                                                     {ApeCollectableType::Banana, 0},
                                                     {ApeCollectableType::ToiletPaper, 0},
                                                     {ApeCollectableType::Beer, 0}};
  engine::Event<ApeCollectableType, int> OnCollectableAmountChanged;

  void AddCollectable(ApeCollectableType collectableType, int amount);
};

}  // namespace Vinebrook
