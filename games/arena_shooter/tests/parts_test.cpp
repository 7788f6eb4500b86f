/*
 * Checks single parts of the arena game inside a real, running match. The shared fixture launches
 * the game, starts a challenge and silences both the hero's own fire and the spawner, so what
 * happens next comes from the test. Each test then places enemies, pickups or shots relative to
 * the hero, or reaches into the hub's controllers, and often calls trigger callbacks directly
 * instead of waiting for a collision. Timers, animations and removals move on only when the test
 * runs frames or seconds, so the order of calls and waits is part of what is checked.
 */
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "games/arena_shooter/qex_collectable.h"
#include "games/arena_shooter/qex_collectable_controller.h"
#include "games/arena_shooter/qex_enemy.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"
#include "games/arena_shooter/qex_player_target_controller.h"
#include "games/arena_shooter/qex_projectile.h"
#include "games/arena_shooter/qex_projectiles_controller.h"
#include "games/arena_shooter/scene_names.h"
#include "games/arena_shooter/scene_values.h"
#include "engine/render/camera.h"
#include "games/arena_shooter/qex_camera_controller.h"
#include "games/arena_shooter/stay_obstacle.h"
#include "games/arena_shooter/tests/arena_match.h"

namespace {

namespace names = arena_names;
namespace v = arena_scene;

// A match in play with the hero's fire held back, so a test places enemies and shots itself.
class ArenaParts : public ArenaMatch {
 protected:
  // The long attack delay and the stopped spawner come before the stick push that starts play, so
  // no stray shot or enemy gets in. If the start event does not arrive, the fatal assert ends the
  // set-up and the test body is not run.
  void SetUp() override {
    Launch();
    Command("challenge|c1|100");
    rt.RunFrames(2);
    Hero().AttackController()->attackDeley = 1000;
    Hub().Spawner()->Stop();
    PressStick({0, 1});
    rt.RunFrames(1);
    ReleaseStick();
    ASSERT_TRUE(RunUntilEvent("start", 1));
  }
  // SpawnEnemy picks its own position and returns nothing used here, so the new enemy is taken
  // from the end of the swarm list and then moved. This relies on the spawn having happened: were
  // it skipped, the last entry would be an older enemy.
  QEX_Enemy& Spawn(int kind, engine::Vector3 at) {
    Hub().Spawner()->SpawnEnemy(Hub().KilledEnemiesTracker()->uniqueEnemies[kind].enemy);
    QEX_Character* e = Hub().SwarmController()->Enemies().back().Get();
    e->transform.SetPosition(at);
    return *static_cast<QEX_Enemy*>(e);
  }
  // The prefab must carry T on its root object, because the result of GetComponent is dereferenced
  // at once.
  template <class T>
  T& Make(const engine::Prefab& prefab, engine::Vector3 at) {
    return *engine::Instantiate(prefab, at, engine::Quaternion::identity(), &Hub().transform).GetComponent<T>();
  }
  engine::Vector3 HeroAt() { return Hero().transform.Position(); }
  engine::Collider2D& HeroCollider() { return *Hero().Collider(); }
};

TEST_F(ArenaParts, APickupActsOnceThoughItsTriggerReportsAgain) {
  // The damage makes room for the heal to show: the hero is left with 5.
  HeroHealth().ApplyDamage(5);
  // Placed 20 units off so that the hero's collider does not meet it and only the direct trigger
  // calls count.
  auto& star = Make<QEX_Collectable>(Hub().Spawner()->collectableWaves[0].collectables[0], HeroAt() + engine::Vector3(20, 0, 0));
  star.Init();
  EXPECT_EQ(Hub().CollectableController()->Count(), 1);
  star.OnTriggerEnter2D(HeroCollider());
  star.OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(HeroHealth().CurrentHealth(), 5 + v::kStarHeal);
  EXPECT_TRUE(star.Gone());
  EXPECT_EQ(Hub().CollectableController()->Count(), 0);
  // Its expiry comes to nothing either.
  rt.RunSeconds(v::kPickupLife + 1);
  EXPECT_EQ(HeroHealth().CurrentHealth(), 5 + v::kStarHeal);
}

TEST_F(ArenaParts, AnExpiredPickupGoesWithoutItsEffect) {
  HeroHealth().ApplyDamage(5);
  auto& star = Make<QEX_Collectable>(Hub().Spawner()->collectableWaves[0].collectables[0], HeroAt() + engine::Vector3(20, 0, 0));
  star.Init();
  // The reference turns false once the object is destroyed, so the last check does not have to
  // touch the pickup itself.
  engine::Ref<engine::GameObject> object = &star.gameObject;
  // Just past the end of its life but still within the time its look plays, so the pickup is off
  // the count while its object still exists.
  rt.RunSeconds(v::kPickupLife + 0.05);
  EXPECT_TRUE(star.Gone());
  EXPECT_EQ(star.animatorController->collectableAnimator->CurrentStateName(), "Pickup");
  EXPECT_EQ(Hub().CollectableController()->Count(), 0);
  // A touch in this closing phase must not heal: health stays at 5.
  star.OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(HeroHealth().CurrentHealth(), 5);
  rt.RunSeconds(v::kPickupLook + 0.05);
  EXPECT_FALSE(object);
}

TEST_F(ArenaParts, AShotHitsOnceAndOnlyItsLayers) {
  // Both enemies stand well clear of the shot, which starts 10 units up, so the hits come from the
  // calls below.
  QEX_Enemy& first = Spawn(0, HeroAt() + engine::Vector3(0, 20, 0));
  QEX_Enemy& second = Spawn(0, HeroAt() + engine::Vector3(0, 22, 0));
  auto& shot = Make<QEX_Projectile>(Hero().AttackController()->attackProjectile, HeroAt() + engine::Vector3(0, 10, 0));
  shot.Init({0, 1, 0});
  engine::Ref<QEX_Projectile> alive = &shot;
  // The hero is not on a hero shot's layers: it flies on.
  shot.OnTriggerEnter2D(HeroCollider());
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth);
  shot.OnTriggerEnter2D(*first.Collider());
  // Same frame as the first hit, so the shot object is still there to be called; having hit once,
  // it must ignore the second enemy.
  shot.OnTriggerEnter2D(*second.Collider());
  EXPECT_EQ(first.HealthSystem()->CurrentHealth(), v::kCrabHealth - v::kHeroShotDamage);
  EXPECT_EQ(second.HealthSystem()->CurrentHealth(), v::kCrabHealth);
  // The spent shot is gone, and off the controller's count, after one more frame.
  rt.RunFrames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Hub().QEX_ProjectilesController()->Count(), 0);
}

TEST_F(ArenaParts, AZeroDirectionShotStaysUntilItsLifeEnds) {
  auto& shot = Make<QEX_Projectile>(Hero().AttackController()->attackProjectile, {30, 30, 0});
  shot.Init({0, 0, 0});
  engine::Ref<QEX_Projectile> alive = &shot;
  // Stops 0.1 s short of the shot's life; the 0.15 s further down then ends 0.05 s past it.
  rt.RunSeconds(v::kHeroShotLife - 0.1);
  ASSERT_TRUE(alive);
  EXPECT_EQ(shot.transform.Position(), engine::Vector3(30, 30, 0));
  rt.RunSeconds(0.15);
  EXPECT_FALSE(alive);
}

TEST_F(ArenaParts, TheAimTakesTheNearestInRangeAndTheFirstOnATie) {
  auto& aim = *Hero().GetComponent<QEX_PlayerTargetController>();
  QEX_Enemy& left = Spawn(0, HeroAt() + engine::Vector3(-3, 0, 0));
  QEX_Enemy& right = Spawn(0, HeroAt() + engine::Vector3(3, 0, 0));
  // Both are 3 away, so the one spawned first wins. No frames run in this test, so the enemies
  // stay exactly where they are put.
  EXPECT_EQ(aim.GetClosestTarget(), &left.transform);
  right.transform.SetPosition(HeroAt() + engine::Vector3(2, 0, 0));
  EXPECT_EQ(aim.GetClosestTarget(), &right.transform);
  // The range includes its edge: 0.01 beyond it neither enemy is a target, while exactly at it one
  // is.
  left.transform.SetPosition(HeroAt() + engine::Vector3(-v::kHeroRange - 0.01f, 0, 0));
  right.transform.SetPosition(HeroAt() + engine::Vector3(0, v::kHeroRange + 0.01f, 0));
  EXPECT_EQ(aim.GetClosestTarget(), nullptr);
  right.transform.SetPosition(HeroAt() + engine::Vector3(0, v::kHeroRange, 0));
  EXPECT_EQ(aim.GetClosestTarget(), &right.transform);
}

TEST_F(ArenaParts, AnEnemyInBiteRangeStandsAndBitesOncePerDelay) {
  QEX_Enemy& crab = Spawn(0, HeroAt() + engine::Vector3(0.8f, 0, 0));
  // Each bite waits a full delay from the physics step of the one before.
  rt.RunSeconds(3 * v::kMeleeDelay + 0.2);
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth - 3 * v::kMeleeDamage);
  EXPECT_EQ(crab.animatorController->animator->CurrentStateName(), "Attack");
  EXPECT_LT(engine::Vector3::Distance(crab.transform.Position(), HeroAt()), v::kMeleeRange);
}

TEST_F(ArenaParts, KillsPayTheirKindsPointsAndCountOnThePanel) {
  auto& kills = *Hub().KilledEnemiesTracker();
  // The second round shows that the kill count carries on to 2 while the count of living enemies
  // starts again from 1.
  for (int n = 1; n <= 2; ++n) {
    QEX_Enemy& crab = Spawn(0, HeroAt() + engine::Vector3(0, 20, 0));
    EXPECT_EQ(kills.EnemieCount(), 1);
    const int before = Score();
    // A single hit of the crab's full health; score, kill count and swarm list must all be up to
    // date when the call returns, with no frame in between.
    crab.HealthSystem()->ApplyDamage(v::kCrabHealth);
    EXPECT_EQ(Score(), before + v::kCrabPoints);
    EXPECT_EQ(kills.Kills(names::kCrab), n);
    EXPECT_EQ(kills.EnemieCount(), 0);
    EXPECT_EQ(Enemies(), 0);
    EXPECT_EQ(engine::GameObject::Find("CrabKills")->transform.FindDeep("Count")->gameObject.GetComponent<engine::Text>()->text(),
              std::to_string(n));
    // Hidden at once and gone before the points would float: no text.
    rt.RunSeconds(0.3);
    EXPECT_EQ(engine::GameObject::Find("FloatingScore"), nullptr);
  }
}

TEST_F(ArenaParts, AHazardBurnsAtItsRateUnlessTheHeroIsOnTheBridge) {
  engine::GameObject* pool = engine::GameObject::Find(names::kHazard);
  auto& burn = *pool->GetComponent<StayObstacle>();
  // With 1 per hit and 4 per second, a hit falls every 0.25 s.
  burn.bazeDamage = 1;
  burn.damagePerSecond = 4;
  // Out before the first interval: nothing.
  burn.OnTriggerEnter2D(HeroCollider());
  rt.RunSeconds(0.2);
  burn.OnTriggerExit2D(HeroCollider());
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth);
  burn.OnTriggerEnter2D(HeroCollider());
  // Hits at 0.25, 0.5, 0.75 and 1 s make 4; the extra 0.01 s lets the fourth one land.
  rt.RunSeconds(1.01);
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth - 4);
  HeroHealth().IsOngoingInvinsible = true;
  rt.RunSeconds(1);
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth - 4);
  // The hits on the bridge are skipped, not kept.
  HeroHealth().IsOngoingInvinsible = false;
  // The hits from 1.25 to 2 s fell while invincible. This wait runs from 2.01 to 2.27 s and holds
  // just the hit at 2.25 s, so the total lost is 5 and not 9.
  rt.RunSeconds(0.26);
  EXPECT_EQ(HeroHealth().CurrentHealth(), v::kHeroHealth - 5);
}

TEST_F(ArenaParts, ASecondSunRestartsTheSpecialAttack) {
  auto& attack = *Hero().AttackController();
  attack.EnableSpetialAttack(5);
  rt.RunSeconds(3);
  attack.EnableSpetialAttack(5);
  // The second call came at 3 s, so the attack should last until 8 s. At 7.9 s it is still on,
  // though the first call's 5 s are long over; at 8.1 s it is off, so the two times are not added
  // up to 10 s.
  rt.RunSeconds(4.9);
  EXPECT_TRUE(attack.SpetialAttackEnabled);
  EXPECT_EQ(attack.CurrentProjectile(), attack.spetialAttackProjectile);
  rt.RunSeconds(0.2);
  EXPECT_FALSE(attack.SpetialAttackEnabled);
}

}  // namespace

namespace {

TEST_F(ArenaParts, HealthBarsFollowTheirLayerAndThePowerBarWaitsForItsLayer) {
  QEX_HealthBarUI& bar = *Hero().hpBars[0];
  QEX_HealthBarUI& powerBar = *Hero().hpBars[1];
  bar.healVector = {0.1f, 0.9f};
  HeroHealth().ApplyDamage(v::kHeroHealth / 2);
  // The bar moves to its new value over fillDuration, so the fill is read only after that has
  // passed.
  rt.RunSeconds(bar.fillDuration + 0.05);
  EXPECT_NEAR(bar.healthBar->fillAmount(), 0.5f, 1e-4);
  EXPECT_FALSE(powerBar.gameObject.ActiveSelf());
  Command(PowersCommand(2));
  rt.RunSeconds(powerBar.fillDuration + 0.05);
  EXPECT_TRUE(powerBar.gameObject.ActiveSelf());
  EXPECT_NEAR(powerBar.healthBar->fillAmount(), 1, 1e-4);
  // Hits now land on the power layer, whose bar goes down; the first bar stays.
  HeroHealth().ApplyDamage(5);
  rt.RunSeconds(powerBar.fillDuration + 0.05);
  // The 5 of damage halves the power layer, and the first bar keeps the half it had.
  EXPECT_NEAR(powerBar.healthBar->fillAmount(), 0.5f, 1e-4);
  EXPECT_NEAR(bar.healthBar->fillAmount(), 0.5f, 1e-4);
}

}  // namespace

namespace {

TEST_F(ArenaParts, TheCameraFieldsTakeOnlyNumbers) {
  QEX_MainUI& ui = *Hub().QEX_MainUI();
  engine::Camera& camera = *Hub().CameraController()->MainCamera();
  EXPECT_EQ(ui.sizeIF->text(), "8");
  EXPECT_EQ(ui.yOffcetIF->text(), "-10");
  // The number comes last and the camera is read after the whole row, so the entries that are not
  // numbers must not keep a later good one from working.
  for (const char* typed : {"abc", "", "NaN", "Infinity", "12"}) {
    ui.sizeIF->Submit(typed);
    ui.size->Click();
  }
  EXPECT_EQ(camera.orthographicSize, 12);
  ui.yOffcetIF->Submit("x");
  ui.yOffcet->Click();
  // This field drives the camera's local z, not its y; the refused text leaves the starting -10.
  EXPECT_EQ(camera.transform.LocalPosition().z, -10);
  ui.yOffcetIF->Submit("-20");
  ui.yOffcet->Click();
  EXPECT_EQ(camera.transform.LocalPosition(), engine::Vector3(0, 0, -20));
  // The spawn radius follows the camera's size.
  EXPECT_FLOAT_EQ(Hub().Spawner()->SpawnRadius(), v::kSpawnOffset + 12);
}

TEST_F(ArenaParts, AKillWorthNothingRaisesNoScoreChange) {
  int changes = 0;
  // Counts calls and not amounts, so a change event raised for 0 points would be noticed.
  Hub().ScoreController()->OnScoreChanged.Add([&](int32_t) { ++changes; });
  Hub().ScoreController()->AddScore(0);
  EXPECT_EQ(changes, 0);
  Hub().ScoreController()->AddScore(7);
  EXPECT_EQ(changes, 1);
}

}  // namespace
