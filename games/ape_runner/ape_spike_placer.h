#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/math/vector3.h"

namespace Vinebrook {

// A level designer's tool: spikesCount spikes spaced spikeOffset apart, centred on the placer.
class ApeSpikePlacer : public engine::MonoBehaviour {
 public:
  int spikesCount = 0;
  float spikeOffset = 0;
  std::vector<engine::Prefab> spikePrefabs;

  engine::Vector3 CoordToPosition(int x) const {
    return {spikeOffset * (static_cast<float>(x) + 0.5f - static_cast<float>(spikesCount) * 0.5f), 0, 0};
  }
};

}  // namespace Vinebrook
