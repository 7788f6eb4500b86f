#pragma once
#include <vector>

#include "toolkit/chance_point.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

// A weighted random table set in the scene. The draw uses the stored totalChance as saved; Validate() is the
// editor step that recomputes it with each entry's share.
template <class T>
class RandomObj : public engine::MonoBehaviour {
 public:
  std::vector<ChancePoint<T>> randomObjects;
  float totalChance = 0;

  virtual void InitTCh() {
    totalChance = 0;
    for (auto& p : randomObjects) totalChance += static_cast<float>(p.chancePoints);
  }

  // The first entry whose running sum of weights exceeds a draw in [0, totalChance]; the last entry when none
  // does. An empty table logs an error and gives the default value.
  virtual T GetRandomObject() {
    if (randomObjects.empty()) {
      engine::Debug::LogError("RandomObj.GetRandomObject: the table on '" + gameObject.name + "' has no entry");
      return T{};
    }
    const float r = engine::Rt().random.Range(0.0f, totalChance);
    if (randomObjects.size() == 1) return randomObjects.front().targetObject;
    float sum = 0;
    for (auto& p : randomObjects) {
      sum += static_cast<float>(p.chancePoints);
      if (sum > r) return p.targetObject;
    }
    return randomObjects.back().targetObject;
  }

  void Validate() {
    if (randomObjects.empty()) return;
    InitTCh();
    for (auto& p : randomObjects)
      p.actualChance_ReadOnly = totalChance != 0 ? static_cast<float>(p.chancePoints) / totalChance : 0;
  }
};
