#pragma once
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/ape_runner/ape_collectable_type.h"
#include "toolkit/base_canvas_group.h"

namespace Vinebrook {

class ApeCollectablesPartUI;

// The item counts panel; hidden during the tutorial, it fades in when the run starts.
class ApeCollectablesUI : public BaseCanvasGroup {
 public:
  engine::Ref<engine::Transform> content;
  std::vector<engine::Ref<ApeCollectablesPartUI>> apeCollectablesParts;
  std::map<ApeCollectableType, engine::Ref<ApeCollectablesPartUI>> collectablesUIsDict;

  void Start() override;
  // The editor step: the parts are the panel's children when none are listed.
  void Validate();

 private:
  void OnAmountChanged(ApeCollectableType type, int amount);
};

}  // namespace Vinebrook
