#pragma once
#include <string>

#include "engine/core/component.h"
#include "games/squad_tactics/wux_unit_type.h"

// Who a unit is and who owns it, as the scene sets it.
class WUX_UnitID : public engine::MonoBehaviour {
 public:
  std::string guid;
  // The owner: units of different owners are enemies.
  std::string playerGuid;
  WUX_UnitType unitType = WUX_UnitType::Infantry;

  const std::string& UnitID() const { return guid; }
  const std::string& PlayerGUID() const { return playerGuid; }
  WUX_UnitType UnitType() const { return unitType; }
  // Ownership is not handed out yet: the scene's values stay.
  void Init(const std::string& /*unitGuid*/, const std::string& /*playerGuid*/, WUX_UnitType /*type*/) {}
};
