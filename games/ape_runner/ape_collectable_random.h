#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "toolkit/i_restorable.h"

namespace Vinebrook {

// A collectable slot that shows one of its entries, drawn by chance each time its chunk comes into play; an entry
// without an object leaves the slot empty.
class ApeCollectableRandom : public engine::MonoBehaviour, public IRestorable {
 public:
  struct Probability {
    engine::Ref<engine::GameObject> collectable;
    float chance = 100;
    // The running sum of chances up to and including this entry.
    double weight = 0;
  };

  std::vector<Probability> probabilityList;
  double accumulatedWeights = 0;

  void Awake() override { CalculateWeights(); }
  void OnEnable() override { Restore(); }
  void CalculateWeights();
  // The entry a draw r in [0, 1] chooses: the first whose weight reaches accumulatedWeights x r, else the first.
  int Choose(float r) const;
  void Restore() override;
};

}  // namespace Vinebrook
