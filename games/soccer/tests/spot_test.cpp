/*
 * Checks how the soccer game lays out a spot and books a kick: the number of defenders, the
 * keeper, the camera's angle and distance, the target, the score, the lives and the end of the
 * match. SetUp plays a challenge up to IN_GAME and takes the autoplay off, so a test starts in a
 * live match with nobody kicking. From there the tests write controller fields and call its
 * methods directly. Layouts are drawn at random, so many checks repeat the draw and test the
 * range, and some also test that the whole range turns up.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bridge/powers_controller.h"
#include "engine/math/mathf.h"
#include "games/soccer/defenseur.h"
#include "games/soccer/soccer_defenseur.h"
#include "games/soccer/soccer_goal.h"
#include "soccer_match.h"

namespace {

class SoccerSpots : public SoccerMatch {
 protected:
  void SetUp() override { PlayUpToTheMatch("challenge|c1|10"); }

  // Field defenders standing on the current spot.
  int FieldDefenders() const {
    int n = 0;
    // The list can hold empty or dead entries, and a living holder without a child has no defender
    // on it.
    for (const auto& holder : Game()->DefenseursParents())
      if (holder && holder->IsAlive() && holder->transform.ChildCount() > 0) ++n;
    return n;
  }
  bool KeeperShows() const { return Game()->GardienParent->ActiveSelf(); }
  // Turns an angle of 350 degrees into -10, so left and right are signed and the absolute value is
  // the width of the turn.
  float RigAngle() const { return engine::Mathf::DeltaAngle(0, Game()->CameraRoot->LocalEulerAngles().y); }
  // A new spot made after `shots` kicks; the previous spot's holders go at the end of this frame.
  void SpotAfter(int shots) {
    Game()->shootNumber = shots;
    Game()->NewSpot();
    rt.RunFrames(1);
  }
};

TEST_F(SoccerSpots, TheDefenderCountGrowsWithTheKicks) {
  struct CountCase {
    int shots, least, most;
  };
  // Both bounds are included, and the rows sit at the edges of the steps: after 7 kicks the count
  // is 2, after 8 it is 2 or 3.
  const CountCase cases[] = {{0, 0, 0},  {1, 1, 1},  {3, 1, 1},  {4, 2, 2},   {7, 2, 2},
                             {8, 2, 3},  {11, 2, 3}, {12, 2, 5}, {40, 2, 5}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.shots) + " kicks");
    Game()->shootNumber = c.shots;
    std::set<int> seen;
    // With at most four possible counts, 200 draws make it very unlikely that one is missed by
    // chance.
    for (int i = 0; i < 200; ++i) seen.insert(Game()->CalculateNumberDefenseur());
    EXPECT_EQ(*seen.begin(), c.least);
    EXPECT_EQ(*seen.rbegin(), c.most);
    EXPECT_EQ(static_cast<int>(seen.size()), c.most - c.least + 1) << "every count in the range is drawn";
  }
}

TEST_F(SoccerSpots, ASpotAfterAMultipleOfThreeKicksShowsTheKeeperAndOthersHoldTheirCount) {
  for (int shots : {3, 6, 9, 12, 15, 30}) {
    // The keeper can also appear by luck, so a single spot would prove little; ten in a row show
    // the rule.
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE("after " + std::to_string(shots) + " kicks");
      SpotAfter(shots);
      EXPECT_TRUE(KeeperShows());
    }
  }
  // After kick 1 or 2: one player, the keeper when its picture was drawn.
  int keeperSpots = 0;
  for (int i = 0; i < 60; ++i) {
    // Alternates between one and two kicks.
    SpotAfter(1 + i % 2);
    EXPECT_EQ(FieldDefenders() + (KeeperShows() ? 1 : 0), 1);
    keeperSpots += KeeperShows() ? 1 : 0;
  }
  // Both outcomes have to occur among the 60 spots, which shows that the picture is really drawn.
  EXPECT_GT(keeperSpots, 0);
  EXPECT_LT(keeperSpots, 60);
  // The first spot faces nobody.
  SpotAfter(0);
  EXPECT_EQ(FieldDefenders(), 0);
  EXPECT_FALSE(KeeperShows());
}

TEST_F(SoccerSpots, SpotsTurnWiderFromKickTwentyAndStandWithinTheirDistances) {
  float widest = 0;
  for (int i = 0; i < 100; ++i) {
    SpotAfter(5);
    widest = std::max(widest, std::fabs(RigAngle()));
    const float d = Game()->CameraHolder->LocalPosition().z;
    const float nearest = Game()->acAngleForDistance.Evaluate(RigAngle());
    // The curve's value for this angle can lie on either side of -4, so the two are sorted before
    // they serve as bounds. The small slack is for float rounding.
    EXPECT_GE(d, std::min(-4.0f, nearest) - 1e-4f);
    EXPECT_LE(d, std::max(-4.0f, nearest) + 1e-4f);
  }
  EXPECT_LE(widest, 40);
  EXPECT_GT(widest, 30);
  for (int i = 0; i < 100; ++i) {
    // The widest angle is carried over from the first loop, where it stayed within 40, so a value
    // above 50 can only come from these later spots.
    SpotAfter(20);
    widest = std::max(widest, std::fabs(RigAngle()));
  }
  EXPECT_GT(widest, 50);
  EXPECT_LE(widest, 60);
}

TEST_F(SoccerSpots, ZonesFillFromTheGoalOutAndOnlyNearSpotsUseTheCameraZone) {
  const engine::Vector3 cage{0, 0, -0.6f}, middle{0, 0, -1.2f}, camera{0, 0, -1.8f};
  // Starts from an empty list, places five defenders and returns the zone chosen for each: 0 at
  // the cage, 1 in the middle, 2 at the camera.
  auto fill = [&](bool onlyFar) {
    Game()->spawnList.clear();
    for (int i = 0; i < 5; ++i) Game()->CheckToAddInPos(SoccerDistanceDefenseur::NEAR_CAGE, onlyFar, cage, middle, camera, 0);
    return Game()->spawnList;
  };
  // Two fit at the cage, two in the middle and one at the camera. With onlyFar the cage takes
  // three and the camera zone stays unused.
  EXPECT_EQ(fill(false), (std::vector<int32_t>{0, 0, 1, 1, 2}));
  EXPECT_EQ(fill(true), (std::vector<int32_t>{0, 0, 0, 1, 1}));
  // Full zones: nowhere to stand.
  Game()->spawnList = {0, 0, 1, 1, 2};
  EXPECT_EQ(Game()->CheckToAddInPos(SoccerDistanceDefenseur::NEAR_CAGE, false, cage, middle, camera, 0),
            engine::Vector3());
  // Where a zone puts its defender: its point moved by the offset, feet on the floor, a little nearer the ball.
  Game()->spawnList.clear();
  const engine::Vector3 at = Game()->CheckToAddInPos(SoccerDistanceDefenseur::NEAR_CAGE, true, cage, middle, camera, 0.3f);
  EXPECT_FLOAT_EQ(at.x, 0.3f);
  EXPECT_FLOAT_EQ(at.y, -1.298f);
  // The depth is drawn within 0.2 of the zone's point, here from -0.8 to -0.6.
  EXPECT_GE(at.z, cage.z - 0.2f);
  EXPECT_LE(at.z, cage.z);
}

TEST_F(SoccerSpots, DefendersStandStillBeforeKickTenAndSwayNoFasterThanTheirStep) {
  auto movers = [] {
    std::vector<SoccerDefenseur*> out;
    for (SoccerDefenseur* d : engine::Rt().FindObjectsOfType<SoccerDefenseur>()) out.push_back(d);
    return out;
  };
  for (int i = 0; i < 10; ++i) {
    SpotAfter(8);
    for (SoccerDefenseur* d : movers()) EXPECT_TRUE(d->stopMoveing);
  }
  bool someoneMoved = false;
  for (int i = 0; i < 10; ++i) {
    SpotAfter(25);
    std::vector<std::pair<SoccerDefenseur*, float>> before;
    // The parent is what moves sideways, so its x is recorded. No new spot is made before the
    // second reading, so the pointers stay valid.
    for (SoccerDefenseur* d : movers()) before.emplace_back(d, d->transform.Parent()->Position().x);
    rt.RunSeconds(1);
    for (auto [d, x] : before) {
      const float moved = std::fabs(d->transform.Parent()->Position().x - x);
      // One second passes between the readings, so 0.35 is the most a defender may cover in it.
      // Above 0.3 counts as real movement, and one such defender over the ten spots is enough.
      EXPECT_LE(moved, 0.35f + 1e-3f);
      someoneMoved = someoneMoved || moved > 0.3f;
    }
  }
  EXPECT_TRUE(someoneMoved);
}

TEST_F(SoccerSpots, TheTargetShowsAwayFromTheKeeper) {
  auto* game = Game();
  const std::set<std::string> right = {"TargetBottomRight", "TargetTopRight"};
  const std::set<std::string> left = {"TargetBottomLeft", "TargetTopLeft"};
  struct KeeperCase {
    float x;
    std::set<std::string> allowed;
  };
  // A keeper far to the left leaves the right-hand targets, one slightly to the right leaves the
  // left-hand ones, and one in the centre leaves all four.
  const KeeperCase cases[] = {{-0.8f, right}, {0, {"TargetBottomRight", "TargetTopRight", "TargetBottomLeft", "TargetTopLeft"}},
                              {0.2f, left}};
  for (const KeeperCase& c : cases) {
    SCOPED_TRACE("keeper at " + std::to_string(c.x));
    // The keeper's place counts even while it is hidden.
    game->GardienParent->SetActive(false);
    game->GardienParent->transform.SetLocalPosition({c.x, 0, game->GardienParent->transform.LocalPosition().z});
    std::set<std::string> shown;
    // The set of targets seen must equal the allowed set, so there have to be enough draws for
    // each of up to four to come up.
    for (int i = 0; i < 40; ++i) {
      game->HideTargets();
      // The countdown already equals the turn, so PutTarget shows a target now, sets the countdown
      // back to 0 and draws the next turn from 2 to 5.
      game->SetTargetRhythm(2, 2);
      game->PutTarget();
      EXPECT_EQ(game->CountdownTargets(), 0);
      EXPECT_GE(game->TargetTurn(), 2);
      EXPECT_LE(game->TargetTurn(), 5);
      int active = 0;
      for (const auto& t : game->Targets)
        if (t->ActiveSelf()) {
          ++active;
          shown.emplace(t->name);
        }
      EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(shown, c.allowed);
  }
  // Before its turn nothing shows.
  game->HideTargets();
  // The countdown is at 1 of 2: PutTarget shows nothing and leaves it where it was.
  game->SetTargetRhythm(1, 2);
  game->PutTarget();
  EXPECT_FALSE(game->CheckActiveTargets());
  EXPECT_EQ(game->CountdownTargets(), 1);
}

TEST_F(SoccerSpots, TheFirstTargetComesOnTheSecondNewSpotAtTheEarliest) {
  // The first turn is drawn anew in each match, so one match could pass by luck.
  for (int match = 0; match < 20; ++match) {
    Command("retry");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
    Command("training");
    rt.RunFrames(2);
    ASSERT_EQ(Game()->gameState, GameState::TUTO);
    EXPECT_GE(Game()->TargetTurn(), 2);
    EXPECT_LE(Game()->TargetTurn(), 6);
    Game()->gameState = GameState::IN_GAME;
    // A goal on the first kick makes a new spot and brings the countdown to 1, below the smallest
    // turn of 2.
    Game()->ResetShoot(true, false);
    EXPECT_FALSE(Game()->CheckActiveTargets()) << "one new spot is not enough";
  }
}

// One kick's outcome with the state before it and the booking expected. A new spot follows a goal,
// and also the first kick whatever its outcome; a later miss keeps the spot.
struct BookingCase {
  const char* what;
  bool isGoal, bonus;
  int shotsBefore;
  int points;
  bool newSpot;
};

TEST_F(SoccerSpots, EachKickIsBookedByItsOutcome) {
  const BookingCase cases[] = {
      {"first kick, goal", true, false, 0, 1, true},         {"first kick, target", true, true, 0, 10, true},
      {"first kick, miss", false, false, 0, 0, true},        {"later kick, goal", true, false, 4, 1, true},
      {"later kick, target", true, true, 4, 10, true},       {"later kick, miss", false, false, 4, 0, false},
  };
  // A miss takes an icon out of the controller's list, so this copy is what the lives are restored
  // from.
  const auto icons = Ui()->Lifes;
  for (const BookingCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* game = Game();
    game->gameState = GameState::IN_GAME;
    game->shootNumber = c.shotsBefore;
    // With the misses back at zero, a case adds one at most and cannot end the match.
    game->fail = 0;
    Scores()->score = 7;
    const int lives = static_cast<int>(Ui()->Lifes.size());
    const float angle = game->CameraRoot->LocalEulerAngles().y;
    // A turn of 100 keeps targets away, so the countdown simply counts new spots.
    game->SetTargetRhythm(0, 100);
    game->ResetShoot(c.isGoal, c.bonus);
    EXPECT_EQ(game->shootNumber, c.shotsBefore + 1);
    EXPECT_EQ(Scores()->score, 7 + c.points);
    // From 7 points, a target gives 17, a plain goal 08 and a miss 07.
    EXPECT_EQ(Ui()->scoreText->text(), c.points == 10 ? "17" : (c.points == 1 ? "08" : "07"));
    EXPECT_EQ(game->fail, c.isGoal ? 0 : 1);
    EXPECT_EQ(static_cast<int>(Ui()->Lifes.size()), lives - (c.isGoal ? 0 : 1));
    EXPECT_EQ(game->CountdownTargets(), c.newSpot ? 1 : 0) << "a new spot counts towards the next target";
    if (!c.newSpot) {
      // The angle must be exactly the same. A new spot's angle is random and could repeat, so it
      // is not compared.
      EXPECT_EQ(game->CameraRoot->LocalEulerAngles().y, angle) << "a miss keeps the spot";
    }
    EXPECT_EQ(game->gameState, GameState::IN_GAME);
    // Lives back for the next case.
    Ui()->Lifes = icons;
    for (const auto& icon : icons) icon->SetActive(true);
  }
  // Labels show two digits at least.
  Scores()->score = 118;
  Scores()->AddScore(true, 5);
  EXPECT_EQ(Ui()->scoreText->text(), "123");
  Scores()->ResetScore();
  Scores()->AddScore(true, 5);
  EXPECT_EQ(Ui()->scoreText->text(), "05");
}

TEST_F(SoccerSpots, TheSecondMissEndsTheMatchOnceWithTheScoreOfThen) {
  auto* game = Game();
  game->ResetShoot(true, true);
  game->ResetShoot(false, false);
  EXPECT_EQ(game->gameState, GameState::IN_GAME);
  EXPECT_EQ(Ui()->Lifes.size(), 1u);
  game->ResetShoot(true, false);
  game->ResetShoot(false, false);
  EXPECT_EQ(game->gameState, GameState::GAMEOVER);
  EXPECT_TRUE(Ui()->endPanel->ActiveSelf());
  EXPECT_FALSE(Ui()->DistPanel->ActiveSelf());
  EXPECT_TRUE(Ui()->Lifes.empty());
  // Ten for the target, one for the plain goal and nothing for the two misses make 11.
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|11|0"});
  // Nothing books after the end.
  game->ResetShoot(true, true);
  // Four kicks were booked; the fifth came after the end and changes neither the count nor the
  // score.
  EXPECT_EQ(game->shootNumber, 4);
  EXPECT_EQ(Scores()->score, 11);
  EXPECT_EQ(EndTexts().size(), 1u);
}

TEST_F(SoccerSpots, TheRemovalCountIsThePowersWholePartSaturated) {
  struct PowerCase {
    const char* value;
    int32_t count;
  };
  // The fraction is dropped, so 0.9 gives no use, and values beyond the 32-bit range stop at its
  // nearest limit.
  const PowerCase cases[] = {{"2.7", 2}, {"1", 1}, {"1e30", INT32_MAX}, {"-1e30", INT32_MIN}, {"0.9", 0}};
  for (const PowerCase& c : cases) {
    SCOPED_TRACE(c.value);
    auto* powers = engine::FindObjectOfType<PowersController>(true);
    // Cleared so that a case cannot pass on the count left by the one before it.
    powers->disableCount = 0;
    // The number goes in as written, so the parser also meets the exponent form.
    Command(std::string("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":") + c.value + "}]}");
    rt.RunFrames(1);
    EXPECT_EQ(powers->disableCount, c.count);
  }
  EXPECT_FALSE(Logged("[Crash] failed on power parsing"));
}

}  // namespace
