#pragma once
#include <vector>

#include "engine/core/component.h"
#include "games/squad_tactics/wux_unit_type.h"

class WUX_Unit;

enum class WUX_LandmarkType { HPBuff = 0, HPDebuff = 1 };

// Something standing on a cell that only some kinds of units may enter.
class WUX_Landmark : public engine::MonoBehaviour {
 public:
  WUX_LandmarkType landmarkType = WUX_LandmarkType::HPBuff;
  std::vector<WUX_UnitType> avaliableTypes;

  WUX_LandmarkType LandmarkType() const { return landmarkType; }
  // Whether the unit's kind may enter; a unit without an id may not.
  virtual bool AvaliableFor(const WUX_Unit& unit) const;
};
