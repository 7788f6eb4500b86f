// Step-wise walks and the way a unit faces its step.
#include <cmath>

#include "games/squad_tactics/tests/squad_tactics_match.h"

namespace {
namespace v = squad_scene;
using T = WUX_UnitType;

class Walk : public SquadScene {
 public:
  struct Leg {
    engine::Vector3 from, to;
  };
  // Walks the unit to the cell and records its legs (straight stretches) until it arrives.
  std::vector<Leg> WalkTo(WUX_Unit& unit, WUX_Cell& cell, double seconds = 10) {
    std::vector<Leg> legs;
    bool arrived = false;
    Move().PerformMove(unit, cell, [&] { arrived = true; });
    engine::Vector3 start = unit.transform.Position(), last = start, direction;
    RunUntil([&] {
      const engine::Vector3 now = unit.transform.Position();
      const engine::Vector3 d = now - last;
      // A leg ends where the walk turns, or where it stands still for a frame before the next leg.
      if (d.magnitude() > 1e-5f) {
        const engine::Vector3 dir = d.normalized();
        if (direction.magnitude() > 0 && (dir - direction).magnitude() > 1e-3f) {
          legs.push_back({start, last});
          start = last;
        }
        direction = dir;
        last = now;
      } else if (direction.magnitude() > 0) {
        legs.push_back({start, last});
        start = last;
        direction = {};
      }
      return arrived;
    }, seconds);
    if (arrived && (unit.transform.Position() - start).magnitude() > 1e-5f) legs.push_back({start, unit.transform.Position()});
    return legs;
  }
  float Facing(WUX_Unit& unit) { return unit.animatorController->unitAnimator->transform.LocalScale().x; }
};

TEST_F(Walk, WithAPatternOfOneAStraightRunIsOneLeg) {
  WUX_Unit& unit = Mine(T::Infantry);
  Move().movePatternList = {1};
  // From (1, 1) along the bottom row... of the open rows: (1, 1) to (4, 1) is three cells to the right.
  unit.transform.SetPosition({1, 0, 0});
  const double start = rt.time.NowPrecise();
  const auto legs = WalkTo(unit, Cell(4, 0));
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0].to, (engine::Vector3{4, 0, 0}));
  EXPECT_NEAR(rt.time.NowPrecise() - start, 3 * v::kStepMoveDuration, 2 * rt.Step());
  EXPECT_EQ(Facing(unit), 1);
}

TEST(WalkStep, ALegGoesAtMostAsFarAsTheOtherAxisHasLeft) {
  struct Case {
    engine::Vector3 delta;
    float r;
    int32_t k;
    engine::Vector3 step;
  } cases[] = {
      {{3, 0, 0}, 0.7f, 1, {3, 0, 0}},    // one axis done: a straight run, whichever axis is drawn
      {{3, 0, 0}, 0.3f, 1, {3, 0, 0}},
      {{6, 2, 0}, 0.7f, 1, {2, 0, 0}},    // along x, no further than the 2 left on y
      {{6, 2, 0}, 0.3f, 1, {0, 2, 0}},
      {{-1, 5, 0}, 0.3f, 1, {0, 1, 0}},
      {{-1, 5, 0}, 0.9f, 1, {-1, 0, 0}},
      {{1, 3, 0}, 0.7f, 2, {2, 0, 0}},    // a multiplier may pass the target on its axis, within the limit
      {{1, 3, 0}, 0.3f, 2, {0, 1, 0}},
      {{2, -2, 0}, 0.5f, 1, {0, -2, 0}},  // 0.5 goes along y
      {{6, 2, 0}, 0.7f, 0, {6, 2, 0}},    // 0 and below: straight to the target
      {{6, 2, 0}, 0.7f, -2, {6, 2, 0}},
      {{-3, 1, 0}, 0.2f, -1, {-3, 1, 0}},
  };
  for (const auto& c : cases) {
    const engine::Vector3 step = WUX_MoveManager::WalkStep(c.delta, c.r, c.k);
    EXPECT_EQ(step, c.step) << c.delta.x << ", " << c.delta.y << " r " << c.r << " k " << c.k;
  }
}

TEST_F(Walk, AZigZagWalkNeverTurnsAwayAndEndsOnItsCell) {
  Move().movePatternList = {1};
  for (int run = 0; run < 8; ++run) {
    WUX_Unit& unit = Mine(T::HeavyInfantry);
    unit.transform.SetPosition({0, 0, 0});
    const auto legs = WalkTo(unit, Cell(6, 2));
    ASSERT_FALSE(legs.empty());
    EXPECT_EQ(legs.back().to, (engine::Vector3{6, 2, 0}));
    for (const Leg& leg : legs) {
      EXPECT_GE(leg.to.x, leg.from.x - 1e-4f);
      EXPECT_GE(leg.to.y, leg.from.y - 1e-4f);
    }
  }
}

TEST_F(Walk, ZeroNegativeAndMissingMultipliersRunStraightToTheTarget) {
  struct Case {
    std::vector<int32_t> pattern;
  } cases[] = {{{0}}, {{-2}}, {{-1, 0}}, {{}}};
  for (const auto& c : cases) {
    WUX_Unit& unit = Mine(T::RangInfantry);
    Move().movePatternList = c.pattern;
    unit.transform.SetPosition({5, 1, 0});
    const auto legs = WalkTo(unit, Cell(3, 4), 3);
    ASSERT_EQ(legs.size(), 1u) << c.pattern.size();
    EXPECT_EQ(legs[0].to, (engine::Vector3{3, 4, 0}));
  }
}

TEST_F(Walk, AUnitFacesItsStepMirroredUnlessItGoesRight) {
  WUX_Unit& unit = Mine(T::Infantry);
  struct Case {
    engine::Vector3 step;
    float facing;
  } cases[] = {{{1, 0, 0}, 1}, {{-1, 0, 0}, -1}, {{0, 1, 0}, -1}, {{0, -2, 0}, -1}, {{0.5f, 3, 0}, 1}};
  for (const auto& c : cases) {
    unit.SetupTargetLookout(c.step);
    EXPECT_EQ(Facing(unit), c.facing) << c.step.x << ", " << c.step.y;
  }
}

TEST_F(Walk, AWalkToWhereTheUnitStandsEndsAtOnce) {
  WUX_Unit& unit = Mine(T::Infantry);
  int calls = 0;
  Move().PerformMove(unit, Cell(1, 1), [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
