/*
 * Awake turns the chances into running sums once, and each Restore draws against them; changing a
 * chance later needs CalculateWeights again.
 */
#include "games/ape_runner/ape_collectable_random.h"

#include "engine/core/runtime.h"

namespace Vinebrook {

void ApeCollectableRandom::CalculateWeights() {
  double sum = 0;
  for (Probability& p : probabilityList) {
    sum += p.chance;
    // Chances 50, 30 and 20 give weights 50, 80 and 100; a draw of 0.6 makes point 60 and picks
    // index 1.
    p.weight = sum;
  }
  accumulatedWeights = sum;
}

int ApeCollectableRandom::Choose(float r) const {
  const double point = accumulatedWeights * r;
  for (size_t i = 0; i < probabilityList.size(); ++i)
    if (point <= probabilityList[i].weight) return static_cast<int>(i);
  return 0;
}

void ApeCollectableRandom::Restore() {
  if (probabilityList.empty()) return;
  const int chosen = Choose(engine::Rt().random.Value());
  for (size_t i = 0; i < probabilityList.size(); ++i)
    engine::SetActive(probabilityList[i].collectable.Get(), static_cast<int>(i) == chosen);
}

}  // namespace Vinebrook
