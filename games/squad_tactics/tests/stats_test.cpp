// The damage matrix and what an attack looks up.
#include "games/squad_tactics/tests/squad_tactics_match.h"

namespace {
using T = WUX_UnitType;

class Stats : public SquadScene {};

TEST_F(Stats, TheMatrixHoldsTheThreeInfantryKindsOnly) {
  const WUX_GameStatHolder& stats = *Game().StatsManager();
  struct Case {
    T attacker, target;
    std::optional<float> damage;
  } cases[] = {
      {T::Infantry, T::Infantry, 0.2f},          {T::Infantry, T::RangInfantry, 0.2f},
      {T::Infantry, T::HeavyInfantry, 0.1f},     {T::RangInfantry, T::Infantry, 0.5f},
      {T::RangInfantry, T::RangInfantry, 0.3f},  {T::RangInfantry, T::HeavyInfantry, 0.2f},
      {T::HeavyInfantry, T::Infantry, 0.7f},     {T::HeavyInfantry, T::RangInfantry, 0.5f},
      {T::HeavyInfantry, T::HeavyInfantry, 0.2f},
      // No row and no column for these.
      {T::Tiger, T::Infantry, std::nullopt},     {T::Infantry, T::Tiger, std::nullopt},
      {T::Catapult, T::HeavyInfantry, std::nullopt}, {T::RangInfantry, T::Catapult, std::nullopt},
      {T::Rinho, T::Rinho, std::nullopt},        {static_cast<T>(42), T::Infantry, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stats.Damage(c.attacker, c.target), c.damage)
        << static_cast<int>(c.attacker) << " -> " << static_cast<int>(c.target);
  EXPECT_EQ(stats.DamageMatrix().size(), 3u);
}

TEST_F(Stats, AnAttackOnATigerOrACatapultFindsNoEntryAndDealsNothing) {
  WUX_Unit& heavy = Mine(T::HeavyInfantry);
  for (T target : {T::Tiger, T::Catapult, T::Infantry}) {
    WUX_Unit& enemy = Theirs(target);
    Attack().ApplyAttack(heavy, enemy);
    Attack().ApplyAttack(enemy, heavy);
    EXPECT_EQ(enemy.Health(), squad_scene::kBaseHealth);
  }
  EXPECT_EQ(heavy.Health(), squad_scene::kBaseHealth);
  EXPECT_FALSE(heavy.CurrentTurnAttacked);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Stats, ATapOnAnEnemyCellInRangeRunsTheAttack) {
  // Occupied cells leave taps to their units, so the attack is reached here as a cell's own press would reach it.
  WUX_Unit& infantry = Mine(T::Infantry);
  TapCell(1, 1);
  TapCell(1, 3, 1.5);
  TapCell(1, 3);
  ASSERT_EQ(Attack().CurrentUnit(), &infantry);
  Cell(1, 5).OnMouseDown();
  EXPECT_EQ(Theirs(T::Tiger).Health(), squad_scene::kBaseHealth);
  EXPECT_FALSE(infantry.CurrentTurnAttacked);
  // Still aiming: a moved unit can be aimed again and again.
  EXPECT_EQ(Attack().CurrentUnit(), &infantry);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
