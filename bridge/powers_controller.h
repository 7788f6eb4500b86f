#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

// Counts the uses left of a granted power, shows the count, and reports the first use to the host ("usedPower").
// Callers test CanDisable() before Disable().
class PowersController : public MonoSingleton<PowersController> {
 public:
  int32_t disableCount = 0;
  std::vector<engine::Ref<engine::Transform>> enabledObjects;
  engine::Ref<engine::Text> leftCountText;
  bool hasToSendCallback = true;

  bool CanDisable() const { return disableCount > 0; }
  // 0 does nothing at all.
  void SetRemoveCount(int32_t count);
  void Disable();
};
