// The dino rules that can be shown on their own: health, the weighted pick, lava, the HUD's icons, drag input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_input_controller.h"
#include "games/dino_runner/dino_lava_animation_effect.h"
#include "games/dino_runner/dino_player_hp_ui.h"
#include "games/dino_runner/dino_random_object.h"
#include "games/dino_runner/dino_steering.h"

namespace {

// Every event of a health system, as text, with the health each one saw.
struct HealthLog {
  std::vector<std::string> events;
  explicit HealthLog(DINO_HealthSystem& h) {
    h.OnHealthChanged.Add([this](DINO_HealthSystem* s, int v) {
      events.push_back("changed " + std::to_string(v) + " at " + std::to_string(s->CurrentHealth()));
    });
    h.OnZeroHealth.Add([this](DINO_HealthSystem*) { events.push_back("zero"); });
    h.OnInvTryDamage.Add([this] { events.push_back("blocked"); });
  }
};

TEST(DinoHealth, SetterFollowsTheEdgeList) {
  struct Case {
    int health, max;
    bool invincible;
    int set;
    int after;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {3, 5, false, 4, 4, {"changed 4 at 3"}},       // told before the change is stored
      {5, 5, false, 6, 5, {}},                       // the clamped value is the stored one
      {3, 5, false, 9, 5, {"changed 9 at 3"}},       // the request, then the clamp
      {2, 5, true, 1, 2, {"blocked"}},               // a decrease refused while invincible
      {2, 5, true, 3, 3, {"changed 3 at 2"}},        // an increase goes through
      {2, 5, true, 0, 2, {"blocked"}},               // even a kill
      {1, 5, false, -1, 0, {"zero"}},                // below zero is zero
      {0, 5, false, -1, 0, {}},                      // once
      {0, 5, false, 0, 0, {"zero"}},                 // but 0 itself tells again
      {3, 5, false, 3, 3, {}},
  };
  for (const Case& c : cases) {
    engine::Runtime rt;
    auto& health = engine::GameObject::Create("Runner").AddComponent<DINO_HealthSystem>();
    health.maxHealth = c.max;
    health.SetCurrentHealth(c.health);
    if (c.invincible) health.SetInvincible(-1, true);
    HealthLog log(health);
    health.SetCurrentHealth(c.set);
    EXPECT_EQ(health.CurrentHealth(), c.after) << c.health << " set " << c.set;
    EXPECT_EQ(log.events, c.events) << c.health << " set " << c.set;
  }
}

TEST(DinoHealth, InvincibilityRenewsOnlyWhenAsked) {
  engine::Runtime rt;
  auto& health = engine::GameObject::Create("Runner").AddComponent<DINO_HealthSystem>();
  health.SetInvincible(5, true);
  health.SetInvincible(1, false);  // neither shortened nor extended
  rt.RunSeconds(2);
  EXPECT_TRUE(health.IsInvincible());
  health.SetInvincible(1, true);  // the old timer goes, the new one runs 1 s
  rt.RunSeconds(0.9);
  EXPECT_TRUE(health.IsInvincible());
  rt.RunSeconds(0.2);
  EXPECT_FALSE(health.IsInvincible());
  // Open-ended until cleared.
  health.SetInvincible(-1, true);
  rt.RunSeconds(10);
  EXPECT_TRUE(health.IsInvincible());
  health.ForceDisableInvincivble();
  EXPECT_FALSE(health.IsInvincible());
}

// A table of four entries whose targets are their indices.
class Table : public DINO_RandomObject<int> {};

TEST(DinoWeightedPick, PowerBonusWidensTheBoostedEntry) {
  engine::Runtime rt;
  auto& table = engine::GameObject::Create("Table").AddComponent<Table>();
  struct Case {
    std::vector<int> chances;
    float r;
    int boosted;
    float bonus;
    int picked;
  };
  const Case cases[] = {
      {{50, 30, 20}, 60, -1, 0, 1},   // no power: the second entry
      {{50, 30, 20}, 60, 2, 60, 1},   // the boost starts after the second entry
      {{50, 30, 20}, 85, 2, 60, 2},   // 80 .. 100 now lies in the boosted third entry
      {{50, 30, 20}, 0, 2, 60, 0},
      {{50, 30, 20}, 100, -1, 0, 2},  // the top of the range: the last entry
      {{40}, 10, 0, 120, 0},          // one entry is always that entry
  };
  for (const Case& c : cases) {
    table.randomObjects.clear();
    for (size_t i = 0; i < c.chances.size(); ++i) table.randomObjects.push_back({static_cast<int>(i), c.chances[i], 0});
    table.InitTCh();
    EXPECT_EQ(table.PickWithBonus(c.r, c.boosted, c.bonus), c.picked) << "r " << c.r;
  }
  // (50, 30, 20, 10) with the power: the last entry's range starts at 160, past the stored total of 110.
  table.randomObjects.clear();
  for (int i : {50, 30, 20, 10}) table.randomObjects.push_back({static_cast<int>(table.randomObjects.size()), i, 0});
  table.InitTCh();
  EXPECT_EQ(table.totalChance, 110);
  for (float r = 0; r <= 110; r += 0.5f) EXPECT_NE(table.PickWithBonus(r, 2, 3 * 20.0f), 3) << r;
}

TEST(DinoLava, SwellFollowsItsCurveAndCarriesTheOvershoot) {
  engine::Runtime rt;
  engine::GameObject& lava = engine::GameObject::Create("Lava");
  auto& mesh = lava.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.SetBlendShapes({"Swell"});
  auto& swell = lava.AddComponent<DINO_LavaAnimationEffect>();
  swell.duration = 2;
  swell.meshRenderer = &mesh;
  swell.effectCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  rt.SetStep(0.1);
  for (int i = 0; i < 10; ++i) {
    rt.Tick();
    swell.DoUpdate();
  }
  EXPECT_NEAR(mesh.GetBlendShapeWeight(0), 50, 1e-3f);  // the curve at 0.5, times 100
  for (int i = 0; i < 11; ++i) {
    rt.Tick();
    swell.DoUpdate();
  }
  EXPECT_NEAR(swell.time, 0.1f, 1e-4f);  // 2.1 s in: 0.1 s into the next loop
}

TEST(DinoHud, HealthIconsNeverShowMoreThanTheyAre) {
  engine::Runtime rt;
  auto& hp = engine::GameObject::Create("PlayerHP").AddComponent<DINO_PlayerHPUI>();
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& icon = engine::GameObject::Create("HP");
    icon.transform.SetParent(&hp.transform);
    hp.HPEn.emplace_back(&icon.transform);
  }
  auto shown = [&] {
    int n = 0;
    for (auto& icon : hp.HPEn) n += icon->gameObject.ActiveSelf() ? 1 : 0;
    return n;
  };
  for (auto [request, expected] : {std::pair{3, 3}, {7, 5}, {0, 0}, {-2, 0}, {1, 1}}) {
    hp.Show(request);
    EXPECT_EQ(shown(), expected) << request;
  }
}

TEST(DinoDrag, NormalisedByTheScreen) {
  engine::Runtime rt;
  auto& reader = engine::GameObject::Create("Input").AddComponent<DINO_InputController>();
  engine::Input& input = engine::Input::Current();
  input.touchSupported = false;
  input.InjectPress({100, 100});
  rt.Tick();
  EXPECT_EQ(reader.GetNormalizedDragInput().x, 0);
  input.InjectMove({208, 292});
  rt.Tick();
  const engine::Vector2 drag = reader.GetNormalizedDragInput();
  EXPECT_NEAR(drag.x, 108.0f / 1080, 1e-6f);
  EXPECT_NEAR(drag.y, 192.0f / 1920, 1e-6f);
  input.InjectRelease();
  rt.Tick();
  EXPECT_EQ(reader.GetNormalizedDragInput().x, 0);
}

TEST(DinoSteering, NoDirectionKeepsTheRotation) {
  engine::Quaternion q = engine::Quaternion::Euler(0, 40, 0);
  EXPECT_FALSE(dino_steering::TryLookRotation({0, 0, 0}, q));
  EXPECT_EQ(q, engine::Quaternion::Euler(0, 40, 0));
  EXPECT_TRUE(dino_steering::TryLookRotation({1, 0, 0}, q));
  EXPECT_EQ(q * engine::Vector3::forward(), engine::Vector3(1, 0, 0));
}

}  // namespace
