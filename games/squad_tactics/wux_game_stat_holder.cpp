/*
 * Fills and reads a two-level damage table: Init rebuilds it from scratch, and Damage looks pairs
 * up without ever changing it.
 */
#include "games/squad_tactics/wux_game_stat_holder.h"

void WUX_GameStatHolder::Init() {
  using T = WUX_UnitType;
  damageMatrix.clear();
  damageMatrix[T::Infantry] = {{T::Infantry, 0.2f}, {T::RangInfantry, 0.2f}, {T::HeavyInfantry, 0.1f}};
  damageMatrix[T::RangInfantry] = {{T::Infantry, 0.5f}, {T::RangInfantry, 0.3f}, {T::HeavyInfantry, 0.2f}};
  damageMatrix[T::HeavyInfantry] = {{T::Infantry, 0.7f}, {T::RangInfantry, 0.5f}, {T::HeavyInfantry, 0.2f}};
}

// Uses find because operator[] would insert missing kinds. RangInfantry against HeavyInfantry
// gives 0.2, the reverse 0.5.
std::optional<float> WUX_GameStatHolder::Damage(WUX_UnitType attacker, WUX_UnitType target) const {
  const auto row = damageMatrix.find(attacker);
  if (row == damageMatrix.end()) return std::nullopt;
  const auto entry = row->second.find(target);
  if (entry == row->second.end()) return std::nullopt;
  return entry->second;
}
