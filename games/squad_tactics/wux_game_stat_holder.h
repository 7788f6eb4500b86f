#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "games/squad_tactics/wux_unit_stats.h"
#include "games/squad_tactics/wux_unit_type.h"

// The unit kinds the shop offers, and the damage an attacker's kind deals to a target's kind.
class WUX_GameStatHolder : public engine::MonoBehaviour {
 public:
  using Matrix = std::map<WUX_UnitType, std::map<WUX_UnitType, float>>;

  // The shop's kinds, in order.
  std::vector<WUX_UnitStatsRef> stats;
  // Attacker kind, then target kind.
  Matrix damageMatrix;

  const Matrix& DamageMatrix() const { return damageMatrix; }
  const std::vector<WUX_UnitStatsRef>& GetData() const { return stats; }
  // The matrix for infantry, ranged infantry and heavy infantry.
  void Init();
  // The damage for the pair, or none when the matrix has no entry for it.
  std::optional<float> Damage(WUX_UnitType attacker, WUX_UnitType target) const;
};
