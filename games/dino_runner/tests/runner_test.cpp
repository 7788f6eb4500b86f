// The runner's reactions, the bosses and their bones, the lava and the floating origin, in the real scene.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "games/dino_runner/dino_bone.h"
#include "games/dino_runner/dino_boss_hp_ui.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_destructable.h"
#include "games/dino_runner/dino_global_position_changer.h"
#include "games/dino_runner/dino_lava_controller.h"
#include "games/dino_runner/dino_player_invincible.h"
#include "games/dino_runner/dino_score_changer.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_target_point_controller.h"
#include "games/dino_runner/dino_time_manager.h"
#include "games/dino_runner/scene_values.h"
#include "games/dino_runner/tests/dino_match.h"
#include "toolkit/audio_manager.h"

namespace {

namespace v = dino_scene;

engine::Collider& RunnerBox() { return *DinoMatch::Runner().GetComponent<engine::Collider>(); }
engine::Animator& RunnerAnimator() { return *DinoMatch::Runner().animatorController->animator; }
bool Sounding(const char* name) { return AudioManager::Instance()->TryFindSound(name)->source->IsPlaying(); }
bool Glowing() { return DinoMatch::Runner().playerEffectController->invEffectObj->gameObject.ActiveSelf(); }

class DinoRun : public DinoMatch {
 public:
  void SetUp() override {
    Launch();
    Command("training");
    rt.RunFrames(2);
    StartRun();
  }
};

TEST_F(DinoRun, AHitDropsTheRunnerBackAndAHealDoesNotCutAPickupShort) {
  DINO_HealthSystem& health = *Runner().HealthSystem();
  const int damage = RunnerAnimator().TriggerCount("Damage");
  health.SetCurrentHealth(2);
  EXPECT_EQ(Runner().movementController->currentTargetPointIndex, 1);
  EXPECT_EQ(RunnerAnimator().TriggerCount("Damage"), damage + 1);
  EXPECT_EQ(RunnerAnimator().GetInteger("Health"), 2);
  EXPECT_TRUE(Sounding(DINO_PlayerEffectController::kPlayerDamage));
  EXPECT_TRUE(health.IsInvincible());
  EXPECT_TRUE(Glowing());
  rt.RunSeconds(0.55);  // the look goes scaleDuraiton before the invincibility ends
  EXPECT_FALSE(Glowing());
  EXPECT_TRUE(health.IsInvincible());
  rt.RunSeconds(0.5);
  EXPECT_FALSE(health.IsInvincible());

  // A pickup of 3 s: the runner grows and glows; a heal meanwhile leaves that invincibility running.
  auto* pickup = engine::FindObjectOfType<DINO_PlayerInvincible>(true);
  pickup->interactionTrigger->OnInteraction.Invoke(RunnerBox());
  rt.RunSeconds(1);
  EXPECT_NEAR(Runner().playerEffectController->content->LocalScale().x, 1.3f, 1e-3f);
  health.SetCurrentHealth(3);
  EXPECT_EQ(RunnerAnimator().GetInteger("Health"), 3);
  rt.RunSeconds(1.55);  // 2.55 s in: the look has gone (3 - 0.5), the invincibility not yet
  EXPECT_FALSE(Glowing());
  EXPECT_TRUE(health.IsInvincible());
  rt.RunSeconds(0.5);
  EXPECT_FALSE(health.IsInvincible());
  EXPECT_NEAR(Runner().playerEffectController->content->LocalScale().x, 1, 1e-3f);
  // A blocked hit: the sound of an obstacle broken, no change.
  pickup->interactionTrigger->OnInteraction.Invoke(RunnerBox());
  health.SetCurrentHealth(2);
  EXPECT_EQ(health.CurrentHealth(), 3);
  EXPECT_TRUE(Sounding(DINO_PlayerEffectController::kInvObstacleDestruction));
}

TEST_F(DinoRun, OnItsPointTheRunnerKeepsItsRotation) {
  DINO_PlayerMovementController& steer = *Runner().movementController;
  steer.minDitanceToTargetRotation = 0;
  rt.RunSeconds(3);
  // Turned away and standing on its point: no way to face it, so the turn it wanted is kept.
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 40, 0);
  steer.localRotationPoint->SetRotation(turned);
  steer.targetRotation = turned;
  Runner().transform.SetPosition(steer.CurrentTargetPoint()->Position());
  steer.DoUpdate();
  EXPECT_EQ(steer.localRotationPoint->Rotation(), turned);
}

TEST_F(DinoRun, AScoreChangerCountsEachEntry) {
  auto* changer = engine::FindObjectOfType<DINO_ScoreChanger>(true);
  const int before = Hub().ScoreSystem()->clayScore;
  changer->interaction->OnInteraction.Invoke(RunnerBox());
  changer->interaction->OnInteraction.Invoke(RunnerBox());
  EXPECT_EQ(Hub().ScoreSystem()->clayScore, before + 2 * changer->amount);
}

TEST_F(DinoRun, ACrateBreaksOnceAPlacement) {
  auto* crate = engine::FindObjectOfType<DINO_Destructable>(true);
  ASSERT_NE(crate, nullptr);
  crate->transform.Parent()->gameObject.SetActive(true);  // its chunk's content, as on the track
  engine::Animator& broken = *crate->destroyedVariant;
  crate->Reuse();
  EXPECT_TRUE(crate->origin->gameObject.ActiveSelf());
  EXPECT_FALSE(broken.gameObject.ActiveSelf());
  crate->interaction->OnInteraction.Invoke(RunnerBox());
  EXPECT_FALSE(crate->origin->gameObject.ActiveSelf());
  EXPECT_TRUE(broken.gameObject.ActiveSelf());
  rt.RunFrames(2);
  EXPECT_EQ(broken.CurrentStateName(), "Destroyed");
  // Its clips are the crate's own, put in by name.
  EXPECT_EQ(broken.Controller()->FindState("Destroyed")->clip, crate->destroyed);
  crate->interaction->OnInteraction.Invoke(RunnerBox());
  EXPECT_FALSE(crate->origin->gameObject.ActiveSelf());
  crate->Reuse();
  EXPECT_TRUE(crate->origin->gameObject.ActiveSelf());
  EXPECT_FALSE(broken.gameObject.ActiveSelf());
}

std::vector<DINO_Bone*> ShownBones() {
  std::vector<DINO_Bone*> shown;
  for (auto* bone : engine::FindObjectsOfType<DINO_Bone>()) shown.push_back(bone);
  return shown;
}

TEST_F(DinoRun, FiveBonesBeatABossAndTheRestShrinkAway) {
  DINO_BossManager& bosses = *Hub().BossManager();
  Runner().SetInvincible(-1, false, false);  // this fixture leaves the runner alone
  ASSERT_TRUE(RunUntil([&] { return bosses.IsBossSpawned(); }, v::kBossMaxWait + 1));
  DINO_BossController& boss = *bosses.CurrentBoss();
  // A bone on a chunk placed before the boss came is hidden; those placed since show.
  ASSERT_TRUE(RunUntil([] { return ShownBones().size() >= v::kBossHealth + 1; }, 12));
  const int score = Hub().ScoreSystem()->clayScore;
  // The boss panel: in place with an icon per health point.
  DINO_BossHPUI& panel = *Hub().MenuUI()->bossHPUI;
  auto icons = [&] {
    int n = 0;
    for (auto& icon : panel.HPEn) n += icon->gameObject.ActiveSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(icons(), v::kBossHealth);
  EXPECT_NEAR(panel.contentUI->LocalPosition().y, 0, 1e-3f);
  std::vector<DINO_Bone*> bones = ShownBones();
  bones[0]->interacitonTrigger->OnInteraction.Invoke(RunnerBox());
  rt.RunSeconds(v::kBoneFlightSeconds + 0.1);
  EXPECT_EQ(icons(), v::kBossHealth - 1);
  for (int i = 1; i < v::kBossHealth; ++i) bones[static_cast<size_t>(i)]->interacitonTrigger->OnInteraction.Invoke(RunnerBox());
  rt.RunSeconds(v::kBoneFlightSeconds + 0.1);
  EXPECT_EQ(icons(), 0);
  EXPECT_EQ(boss.HealthSystem()->CurrentHealth(), 0);
  EXPECT_EQ(bosses.CurrentBoss(), nullptr);
  EXPECT_EQ(Hub().ScoreSystem()->clayScore, score + v::kBossBonus);
  // The countdown was cancelled: no meal comes.
  rt.RunSeconds(v::kTimeToEatPlayer);
  EXPECT_TRUE(Runner().isAlive);
  EXPECT_FALSE(boss.gameObject.ActiveSelf());  // hidden a while after its defeat
  EXPECT_NEAR(panel.contentUI->LocalPosition().y, panel.noBossPosition->LocalPosition().y, 1e-3f);
  // A bone left over shrank away, and one taken with no boss does nothing.
  DINO_Bone& rest = *bones.back();
  EXPECT_FALSE(rest.isEnabled);
  EXPECT_NEAR(rest.transform.LocalScale().x, 0, 1e-3f);
}

TEST_F(DinoRun, TheMealKillsEvenAnInvincibleRunnerAndBonesThenDoNothing) {
  DINO_BossManager& bosses = *Hub().BossManager();
  Runner().SetInvincible(-1, false, false);
  ASSERT_TRUE(RunUntil([&] { return bosses.IsBossSpawned(); }, v::kBossMaxWait + 1));
  DINO_BossController& boss = *bosses.CurrentBoss();
  boss.EatPlayer();
  EXPECT_TRUE(boss.IsEatingPlayer());
  bosses.DamageBoss();
  EXPECT_EQ(boss.HealthSystem()->CurrentHealth(), v::kBossHealth);
  ASSERT_TRUE(RunUntil([] { return !Runner().isAlive; }, 5));
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(Logged("Launch END MATCH"));
}

// A boss on its very point has no direction to face: it keeps the rotation it has.
TEST_F(DinoRun, ABossOnItsPointKeepsItsRotation) {
  DINO_BossManager& bosses = *Hub().BossManager();
  Runner().SetInvincible(-1, false, false);
  ASSERT_TRUE(RunUntil([&] { return bosses.IsBossSpawned(); }, v::kBossMaxWait + 1));
  DINO_BossMovementController& movement = *bosses.CurrentBoss()->MovementController();
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 40, 0);
  movement.localRotationPoint->SetRotation(turned);
  movement.JumpToTarget();
  movement.DoUpdate();
  EXPECT_EQ(movement.localRotationPoint->Rotation(), turned);
}

TEST_F(DinoRun, BossesComeOnTheirTimer) {
  DINO_BossManager& bosses = *Hub().BossManager();
  Runner().SetInvincible(-1, false, false);
  std::vector<float> spawns;
  bosses.OnBossSpawn.Add([&] { spawns.push_back(Hub().TimeManager()->TimeSinceStart()); });
  // Each boss is beaten at once, so the runner lives on to see the next ones.
  bosses.OnBossSpawn.Add([&] {
    for (int i = 0; i < v::kBossHealth; ++i) bosses.CurrentBoss()->Damage();
  });
  ASSERT_TRUE(RunUntil([&] { return spawns.size() == 3; }, 200));
  EXPECT_GE(spawns[0], v::kBossMinWait - 0.05f);
  EXPECT_LE(spawns[0], v::kBossMaxWait + 0.05f);
  for (size_t i = 1; i < spawns.size(); ++i) {
    EXPECT_GE(spawns[i] - spawns[i - 1], v::kBossMinWait + v::kTimeToEatPlayer - 0.1f);
    EXPECT_LE(spawns[i] - spawns[i - 1], v::kBossMaxWait + v::kTimeToEatPlayer + 0.1f);
  }
}

TEST_F(DinoRun, TheLavaTrailsTheBossPointOnTheTrackAxis) {
  rt.RunSeconds(6);
  const engine::Vector3 lava = Hub().LavaController()->lavaMoving->transform.Position();
  const engine::Vector3 point = Hub().TargetPointController()->BossMovePoint()->transform.Position();
  // Pursuit at 5/s of a point moving at 10 units/s settles 2 units short of its target behind the point.
  EXPECT_NEAR(lava.z, point.z - v::kLavaBehindBossPoint - v::kPointSpeed / 5, 0.3f);
  EXPECT_NEAR(lava.x, 0, 1e-4f);
}

TEST_F(DinoRun, TheFloatingOriginPullsTheTrackBack) {
  rt.RunSeconds(8);
  DINO_ChunkManager& chunks = *Hub().ChunkManager();
  const float z0 = chunks.GetFitstChunk()->transform.Position().z;
  ASSERT_GT(z0, 1);
  const engine::Vector3 runner = Runner().transform.Position();
  const engine::Vector3 second = chunks.GetChunkAt(1)->transform.Position();
  auto& shifter = engine::GameObject::Create(rt.scenes.GetActiveScene(), "Shifter").AddComponent<DINO_GlobalPositionChanger>();
  shifter.ChangePosition();
  EXPECT_NEAR(chunks.GetFitstChunk()->transform.Position().z, 0, 1e-3f);
  EXPECT_NEAR(chunks.GetChunkAt(1)->transform.Position().z, second.z - z0, 1e-3f);
  EXPECT_NEAR(Runner().transform.Position().z, runner.z - z0, 1e-3f);
  // The points follow by themselves: each is placed on its lane of the shifted chunks again.
  rt.RunFrames(1);
  for (auto& point : Hub().TargetPointController()->TargetPoints()) {
    const engine::Vector3 on = point->currentChunk->GetPath(point->currentPathIndex)->GetPointAtFraction(point->invT);
    EXPECT_NEAR(point->transform.Position().z, on.z, 1e-3f);
    EXPECT_LT(point->transform.Position().z, second.z - z0 + v::kChunkLength * 3);
  }
}

TEST_F(DinoRun, AfterTheDeathThePointsStopAtTheEndOfTheTrack) {
  Hub().levelEndOffcet = 60;
  Hub().EatPlayer();
  DINO_ChunkManager& chunks = *Hub().ChunkManager();
  // The dead runner asks for no more chunks: the lead point walks off the last one and stops there.
  DINO_TargetPointMoveController& lead = *Hub().TargetPointController()->TargetPoints().back();
  ASSERT_TRUE(RunUntil([&] { return !lead.IsWalking(); }, 30));
  const DINO_Chunk* last = chunks.GetLastChunk();
  EXPECT_NEAR(lead.transform.Position().z, last->transform.Position().z + last->Length(), 0.1f);
  rt.RunSeconds(1);
  EXPECT_NEAR(lead.transform.Position().z, last->transform.Position().z + last->Length(), 0.1f);
}

}  // namespace
