/*
 * Decides whether a unit may enter by searching the landmark's list for its kind; an empty list
 * admits none.
 */
#include "games/squad_tactics/wux_landmark.h"

#include <algorithm>

#include "games/squad_tactics/wux_unit.h"

bool WUX_Landmark::AvaliableFor(const WUX_Unit& unit) const {
  const WUX_UnitID* id = unit.ID();
  return id && std::find(avaliableTypes.begin(), avaliableTypes.end(), id->UnitType()) != avaliableTypes.end();
}
