#pragma once
#include "engine/core/component.h"

// How much health a buff landmark would give; nothing applies it yet.
class WUX_HPBuffLandmark : public engine::MonoBehaviour {
 public:
  float percentAmount = 0;
  float PercentAmount() const { return percentAmount; }
};
