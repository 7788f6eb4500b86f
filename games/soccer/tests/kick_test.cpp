/*
 * Checks the way from a swipe to its booked result. Some tests fill swipePos by hand with Path and
 * call CalculateRotation, which fixes time, sample count and bend exactly; others inject pointer
 * input and let the game run. SoccerKick starts its tests from a training match, and its helpers
 * set up a spot, perform a kick or end one early. Results are mostly read from the log, where
 * RECEIVE:True marks a goal and RECEIVE:False a miss.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/text.h"
#include "games/soccer/scene_names.h"
#include "games/soccer/scene_values.h"
#include "games/soccer/soccer_ball_rotate.h"
#include "games/soccer/soccer_goal.h"
#include "games/soccer/soccer_swipe_controller.h"
#include "soccer_match.h"

namespace {

namespace v = soccer_scene;
namespace names = soccer_names;

// A swipe's samples: straight along the lean for its first half, then turned by `bend` degrees (left positive).
std::vector<engine::Vector2> Path(engine::Vector2 start, float lean, float length, int samples, float bend) {
  // 0 points up the screen and positive angles lean left: 90 gives (-1, 0).
  auto dir = [](float degrees) {
    const float r = degrees * 3.14159265f / 180;
    return engine::Vector2{-std::sin(r), std::cos(r)};
  };
  std::vector<engine::Vector2> path;
  engine::Vector2 at = start;
  const float step = length / static_cast<float>(samples);
  for (int k = 1; k <= samples; ++k) {
    // Five samples give two straight steps and three turned ones, since the half is rounded down.
    // A bend makes the distance from start to end shorter than length.
    at = at + dir(k <= samples / 2 ? lean : lean + bend) * step;
    path.push_back(at);
  }
  return path;
}

class SoccerKick : public SoccerMatch {
 protected:
  void SetUp() override {
    PlayUpToTheMatch("training");
    // The tables kick many times: misses cost no life here.
    Game()->isRemovingLife = false;
  }
  SoccerSwipeController* Swipe() const { return engine::FindObjectOfType<SoccerSwipeController>(); }
  float Curl() const { return Ball()->GetComponent<SoccerBallRotate>()->forceToAdd; }
  // Puts the ball back as its kick's end would.
  void EndKick() {
    // A refused swipe leaves the ball ready, and then there is nothing to reset.
    if (!Ball()->bTargetReady) Ball()->ResetToInitialState();
    rt.RunFrames(2);
  }
  // Turns the rig to a spot and clears it of players.
  void StandAt(float angle, float distance) {
    Game()->CameraRoot->SetLocalEulerAngles({0, angle, 0});
    engine::Vector3 at = Game()->CameraHolder->LocalPosition();
    at.z = distance;
    Game()->CameraHolder->SetLocalPosition(at);
    // The keeper is only switched off, so a test can bring it back, while the defenders are
    // destroyed.
    Game()->GardienParent->SetActive(false);
    for (const auto& holder : Game()->DefenseursParents())
      if (holder) engine::Destroy(holder.Get());
    Game()->HideTargets();
    rt.RunFrames(2);
  }
  // A real swipe from the ball's screen point, then the kick to its end: its booking.
  std::string KickAndBook(float lean, float length) {
    const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(Ball()->transform.Position());
    const float r = lean * 3.14159265f / 180;
    const engine::Vector2 from{seen.x, seen.y};
    // Goes through the input, so SoccerSwipeController::Update has to sample it like a player's
    // swipe.
    engine::Input::Current().InjectSwipe(from, from + engine::Vector2{-std::sin(r), std::cos(r)} * length, 6);
    // Older bookings stay in logs; the search starts behind them.
    const size_t before = logs.size();
    auto booked = [&] {
      for (size_t i = before; i < logs.size(); ++i)
        if (logs[i].starts_with("RECEIVE:")) return logs[i];
      return std::string();
    };
    // If nothing is booked in 12 seconds the result is an empty string, which fails the caller's
    // comparison.
    RunUntil([&] { return !booked().empty(); }, 12);
    return booked();
  }
};

struct SwipeCase {
  const char* what;
  float interval;
  float lean;
  float length;
  int samples;
  float bend;
  bool kicks;
};

TEST_F(SoccerKick, CalculateRotationKicksOnlyForSwipesWithinItsLimits) {
  // The cases stand at or near the limits. The time limits themselves are excluded, while a length
  // of exactly 100 is accepted: eight steps of 12.5 px add up without rounding. Leans become aim
  // angles, so 84 lies inside the limit of 85 and 86 outside.
  const SwipeCase cases[] = {
      {"0.02 s is too quick", 0.02f, 0, 600, 8, 0, false},
      {"0.03 s is too quick", 0.03f, 0, 600, 8, 0, false},
      {"1.49 s kicks", 1.49f, 0, 600, 8, 0, true},
      {"1.5 s is too slow", 1.5f, 0, 600, 8, 0, false},
      {"99 px is too short", 0.1f, 0, 99, 8, 0, false},
      {"100 px kicks", 0.1f, 0, 100, 8, 0, true},
      {"84 degrees left kicks", 0.1f, 84, 600, 8, 0, true},
      {"84 degrees right kicks", 0.1f, -84, 600, 8, 0, true},
      {"86 degrees left is too far", 0.1f, 86, 600, 8, 0, false},
      {"86 degrees right is too far", 0.1f, -86, 600, 8, 0, false},
      {"no sample, no kick", 0.1f, 0, 600, 0, 0, false},
  };
  const engine::Vector2 start{540, 340};
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Ball()->bTargetReady);
    auto* swipe = Swipe();
    swipe->SetStartPos(start);
    swipe->swipePos = Path(start, c.lean, c.length, c.samples, c.bend);
    // Without samples the release still lies far enough away, so the empty path alone refuses the
    // kick.
    const engine::Vector2 release = c.samples > 0 ? swipe->swipePos.back() : start + engine::Vector2{0, c.length};
    EXPECT_EQ(swipe->CalculateRotation(c.interval, release), c.kicks);
    EXPECT_EQ(!Ball()->bTargetReady, c.kicks);
    // The next case needs a ready ball, or it would be refused for that instead.
    EndKick();
  }
}

TEST_F(SoccerKick, CurlComesFromTheBendOfSixSamplesOrMoreAndFollowsItsSide) {
  struct CurlCase {
    const char* what;
    int samples;
    float bend;
  };
  // Six samples are the fewest that curl. With six steps of 100 px the aim comes from index 2,
  // still straight, and the late point from index 4, two steps into the bend: (-100, 473) from the
  // start, about 12 degrees left. Twelve steps of 50 px reach the same point at index 9.
  const CurlCase cases[] = {{"five samples, bent left", 5, 30},    {"five samples, bent right", 5, -30},
                            {"six samples, bent left", 6, 30},     {"six samples, bent right", 6, -30},
                            {"twelve samples, straight", 12, 0},   {"twelve samples, bent left", 12, 30},
                            {"twelve samples, bent right", 12, -30}};
  std::vector<float> curls;
  const engine::Vector2 start{540, 340};
  for (const CurlCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* swipe = Swipe();
    swipe->SetStartPos(start);
    swipe->swipePos = Path(start, 0, 600, c.samples, c.bend);
    ASSERT_TRUE(swipe->CalculateRotation(0.1f, swipe->swipePos.back()));
    curls.push_back(Curl());
    EndKick();
  }
  EXPECT_EQ(curls[0], 0);
  EXPECT_EQ(curls[1], 0);
  EXPECT_GT(curls[2], 0) << "a bend to the left curls to the left (towards -x)";
  // Mirrored bends must differ in sign alone.
  EXPECT_FLOAT_EQ(curls[3], -curls[2]);
  EXPECT_NEAR(curls[4], 0, 1e-4f);
  EXPECT_GT(curls[5], 0);
  EXPECT_FLOAT_EQ(curls[6], -curls[5]);
}

TEST_F(SoccerKick, AModerateStraightSwipeScoresOnAnOpenGoalFromEverySpotAndAWideOneMisses) {
  struct Spot {
    float angle, distance;
  };
  const Spot spots[] = {{0, v::kNearestAtCentre}, {0, -4},  {40, v::kNearestAt40}, {-40, -4},
                        {60, v::kNearestAt60},    {-60, -4}, {60, -4},              {-60, v::kNearestAt60}};
  for (const Spot& s : spots) {
    SCOPED_TRACE("angle " + std::to_string(s.angle) + ", distance " + std::to_string(s.distance));
    for (float length : {450.0f, v::kModerateSwipe, 800.0f}) {
      // Set again for each kick, so that nothing the last kick's end moved or brought back affects
      // this one.
      StandAt(s.angle, s.distance);
      EXPECT_EQ(KickAndBook(0, length), "RECEIVE:True False") << length << " px straight up";
      // The booking can come before the ball is ready, and a swipe made then would be ignored.
      ASSERT_TRUE(RunUntilBallReady());
    }
    // Less than the 85 degrees a swipe may lean, so these kicks are launched and go wide instead
    // of being refused.
    for (float lean : {70.0f, -70.0f}) {
      StandAt(s.angle, s.distance);
      EXPECT_EQ(KickAndBook(lean, v::kModerateSwipe), "RECEIVE:False False") << lean << " degrees to the side";
      ASSERT_TRUE(RunUntilBallReady());
    }
  }
}

TEST_F(SoccerKick, ABallLyingStillIsAMissAfterThreeSecondsAndTheWaits) {
  StandAt(0, -4);
  auto* swipe = Swipe();
  swipe->SetStartPos({540, 340});
  // 100 px is the shortest swipe that kicks, and five samples keep it free of curl.
  swipe->swipePos = Path({540, 340}, 0, 100, 5, 0);
  ASSERT_TRUE(swipe->CalculateRotation(0.1f, swipe->swipePos.back()));
  rt.RunSeconds(0.1);
  // It lands short of the goal and is held there.
  ASSERT_TRUE(RunUntil([&] { return !Ball()->isInAir; }, 2));
  auto* body = Ball()->GetComponent<engine::Rigidbody>();
  // Stopped and frozen, so the ball cannot roll or be pushed during the wait.
  body->SetVelocity({});
  body->SetAngularVelocity({});
  body->SetConstraints(engine::kFreezeAll);
  const double landed = rt.time.RealtimeSinceStartup();
  ASSERT_TRUE(RunUntil([&] { return Logged("RECEIVE:False False"); }, 10));
  // 3.75 seconds from landing to booking: three of lying still, then the two waits.
  EXPECT_NEAR(rt.time.RealtimeSinceStartup() - landed, 3 + 0.45 + 0.3, 0.05);
  EXPECT_TRUE(Logged("Waaaaaall"));
  EXPECT_EQ(Ui()->commentText->text(), "Missed!");
  EXPECT_EQ(body->Constraints(), engine::kConstraintsNone) << "the reset frees the ball";
  EXPECT_TRUE(body->IsKinematic());
}

TEST_F(SoccerKick, ANetTouchThenTheGoalWithinTheWaitIsAGoalWithNoMissedComment) {
  StandAt(0, v::kNearestAtCentre);
  auto* swipe = Swipe();
  swipe->SetStartPos({540, 340});
  swipe->swipePos = Path({540, 340}, 0, 600, 5, 0);
  ASSERT_TRUE(swipe->CalculateRotation(0.1f, swipe->swipePos.back()));
  rt.RunFrames(3);
  // The outside of the net first...
  engine::GameObject* net = engine::GameObject::Find("NetTop");
  ASSERT_NE(net, nullptr);
  // The touch is handed to the ball directly, so its moment does not depend on the flight.
  engine::Collision touch(*net->GetComponent<engine::Collider>(), *Ball()->GetComponent<engine::Collider>());
  Ball()->OnCollisionEnter(touch);
  EXPECT_TRUE(Ball()->isWaiting);
  // ...then, 0.2 s later, into the goal.
  rt.RunSeconds(0.2);
  auto* body = Ball()->GetComponent<engine::Rigidbody>();
  // Placed by hand and sent along +z, so the goal comes while the wait of the net touch still
  // runs.
  body->SetPosition({0, v::kFloorY + 0.4f, 0.3f});
  body->SetVelocity({0, 0, 1});
  ASSERT_TRUE(RunUntil([&] { return Logged("RECEIVE:True False"); }, 3));
  EXPECT_TRUE(Logged("Goal"));
  // The miss that the touch had begun must be dropped, in the log as well as in the comment.
  EXPECT_FALSE(Logged("Waaaaaall"));
  EXPECT_EQ(Ui()->commentText->text(), "Goal!");
}

// A ball stopped by a defender that still reaches the goal before the defender's fall ends is booked once, as the
// goal its trigger decided; the fall's end, later, books nothing.
TEST_F(SoccerKick, AKickIsBookedOnceEvenWhenTheStoppingDefenderFallsAfterTheGoal) {
  StandAt(0, v::kNearestAtCentre);
  Game()->GardienParent->SetActive(true);
  Game()->GardienRef->ShufflePosSpeedMove();
  rt.RunFrames(1);
  // Taken before the kick, so the checks count this kick alone.
  const int shots = Game()->shootNumber;
  const int score = Scores()->score;
  auto* swipe = Swipe();
  swipe->SetStartPos({540, 340});
  swipe->swipePos = Path({540, 340}, 0, 600, 5, 0);
  ASSERT_TRUE(swipe->CalculateRotation(0.1f, swipe->swipePos.back()));
  rt.RunFrames(3);
  engine::Collision stop(*Game()->GardienRef->GetComponent<engine::Collider>(), *Ball()->GetComponent<engine::Collider>());
  Ball()->OnCollisionEnter(stop);
  EXPECT_TRUE(Logged("Obstacle / gardien => True"));
  // Before the fall's 0.2 + 0.55 s are over, the ball is in the goal.
  rt.RunSeconds(0.1);
  auto* body = Ball()->GetComponent<engine::Rigidbody>();
  body->SetPosition({0, v::kFloorY + 0.4f, 0.3f});
  body->SetVelocity({0, 0, 1});
  // Long enough for the fall to end, 0.75 seconds after the stop, so a second booking would show.
  rt.RunSeconds(2);
  EXPECT_EQ(Logs("RECEIVE:True False"), 1);
  EXPECT_EQ(Logs("RECEIVE:False False"), 0);
  EXPECT_EQ(Game()->shootNumber, shots + 1);
  EXPECT_EQ(Scores()->score, score + 1);
  EXPECT_FALSE(Game()->GardienParent->ActiveSelf()) << "the keeper fell and is hidden";
  EXPECT_TRUE(Ball()->bTargetReady);
}

TEST_F(SoccerKick, TheTutorialKickStartsTheCountdownOnceWhateverItsOutcome) {
  // A fresh match: the tutorial kick misses far wide.
  Command("retry");
  ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  SoccerAutoplay& autoplay = Autoplay();
  autoplay.aim = SoccerAutoplay::Aim::Miss;
  ASSERT_TRUE(RunUntilEvent("start", 15));
  // Removed before play, so that it makes no further swipes during the checks.
  engine::Destroy(autoplay.gameObject);
  EXPECT_EQ(Game()->gameState, GameState::DECOUNT);
  // The tutorial kick counts neither as a shot nor as a failure, and costs no life.
  EXPECT_EQ(Game()->shootNumber, 0);
  EXPECT_EQ(Game()->fail, 0);
  EXPECT_EQ(Ui()->Lifes.size(), 2u);
  EXPECT_EQ(Ui()->commentText->text(), "") << "no comment before play";
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(Ui()->textTimer->text(), "GO !");
  EXPECT_EQ(Ui()->scoreText->text(), "00");
}

TEST_F(SoccerKick, TheBallsColourTintsItsTrailAndBlackGivesAWhiteOne) {
  auto* trail = Ball()->trail.Get();
  Game()->ChangeBallColor(engine::Color::black());
  // The trail has an alpha of 50 / 255, about 0.2, although the ball's colour is opaque.
  EXPECT_EQ(trail->material().GetColor("_Color"), engine::Color(1, 1, 1, 50.0f / 255));
  Game()->ChangeBallColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(trail->material().GetColor("_Color"), engine::Color(1, 0, 0, 50.0f / 255));
  EXPECT_EQ(Ball()->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->GetColor("_Color"),
            engine::Color(1, 0, 0, 1));
}

}  // namespace
