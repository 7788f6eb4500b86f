#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "games/arena_shooter/qex_health_system.h"

namespace {

struct LayerShape {
  int32_t maxHealth;
  bool healable;
};
// One step on a health system: a hit (damage), a heal, or a layer added on top (add).
struct Step {
  enum Kind { Damage, Heal, Add } kind;
  int32_t amount;
  bool healable = true;
};
struct Case {
  const char* name;
  std::vector<LayerShape> layers;
  float multiplier;
  std::vector<Step> steps;
  std::vector<int32_t> healths;  // per layer, after the steps
  int index;
  int zeroHealthEvents;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LayeredHealth : public ::testing::TestWithParam<Case> {};

TEST_P(LayeredHealth, StepsLeaveTheLayersAsTheRulesSay) {
  const Case& c = GetParam();
  engine::Runtime rt;
  auto& health = engine::GameObject::Create("Health").AddComponent<QEX_HealthSystem>();
  for (const LayerShape& l : c.layers) health.helthlayers.emplace_back(l.maxHealth, l.healable);
  int zero = 0;
  health.OnZeroHealth.Add([&] { ++zero; });
  health.Init(c.multiplier);
  for (const Step& s : c.steps) {
    if (s.kind == Step::Damage) health.ApplyDamage(s.amount);
    if (s.kind == Step::Heal) health.ApplyHeal(s.amount);
    if (s.kind == Step::Add) health.AddLayer(s.amount, s.healable);
  }
  std::vector<int32_t> healths;
  for (const HealthLayer& l : health.helthlayers) healths.push_back(l.currentHealth);
  EXPECT_EQ(healths, c.healths);
  EXPECT_EQ(health.CurrentHealthLayerIndex(), c.index);
  EXPECT_EQ(zero, c.zeroHealthEvents);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Cases, LayeredHealth,
    ::testing::Values(
        // The overflow of the top layer goes on to the one below.
        Case{"CarryDown", {{3, true}, {3, true}}, 1, {{S::Damage, 5}}, {1, 0}, 0, 0},
        Case{"OneLayerDies", {{3, true}}, 1, {{S::Damage, 10}}, {0}, 0, 1},
        // Capacity is the multiplier times the base, truncated.
        Case{"MultipliedCapacity", {{5, true}}, 1.5f, {}, {7}, 0, 0},
        // The top layer is spent and may not be healed: the surplus is lost.
        Case{"SurplusLost", {{3, true}, {3, false}}, 1, {{S::Damage, 4}, {S::Heal, 4}}, {3, 0}, 0, 0},
        Case{"SurplusClimbs", {{3, true}, {3, true}}, 1, {{S::Damage, 4}, {S::Heal, 4}}, {3, 3}, 1, 0},
        // A heal that just fills the bottom layer makes the empty top one current; the next hit lands on the
        // layer still holding health instead of being lost.
        Case{"HitAfterHealIntoEmptyLayer",
             {{3, true}, {3, true}},
             1,
             {{S::Damage, 4}, {S::Heal, 1}, {S::Damage, 2}},
             {1, 0},
             0,
             0},
        Case{"HitsAfterHealIntoEmptyLayerStillKill",
             {{3, true}, {3, true}},
             1,
             {{S::Damage, 4}, {S::Heal, 1}, {S::Damage, 3}},
             {0, 0},
             0,
             1},
        // A dead character ignores further hits.
        Case{"DeadIgnoresHits", {{2, true}}, 1, {{S::Damage, 2}, {S::Damage, 1}}, {0}, 0, 1},
        // A late layer goes on top and becomes current, whatever layer was current.
        Case{"LatePowerLayerOnTop", {{3, true}, {3, true}}, 1, {{S::Damage, 4}, {S::Add, 5}}, {2, 0, 5}, 2, 0},
        Case{"PowerLayerTakesHitsFirst", {{3, true}}, 1, {{S::Add, 4}, {S::Damage, 6}}, {1, 0}, 0, 0},
        // Huge values saturate instead of wrapping.
        Case{"HugeHeal", {{3, true}}, 1, {{S::Damage, 1}, {S::Heal, INT32_MAX}}, {3}, 0, 0},
        Case{"HugeHit", {{3, true}, {3, true}}, 1, {{S::Damage, INT32_MAX}}, {0, 0}, 0, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(LayeredHealthPercent, IsTheLayersShareOfItsBase) {
  engine::Runtime rt;
  auto& health = engine::GameObject::Create("Health").AddComponent<QEX_HealthSystem>();
  health.helthlayers.emplace_back(4, true);
  health.Init(1);
  health.ApplyDamage(2);
  EXPECT_FLOAT_EQ(health.GetHealthPercent(0), 0.5f);
  EXPECT_FLOAT_EQ(health.GetHealthPercent(1), 0);
}

}  // namespace
