// The target pickers: where each colour chases, when it starts, and the shared flee points.
#include "games/maze_chase/tests/maze_chase_match.h"
#include "games/maze_chase/wux_p_blue_point_picker.h"
#include "games/maze_chase/wux_p_grid.h"
#include "games/maze_chase/wux_p_pink_point_picker.h"
#include "games/maze_chase/wux_p_red_point_picker.h"
#include "games/maze_chase/wux_p_yellow_point_picker.h"

namespace {

using engine::Vector3;

class Pickers : public MazeMatch {
 public:
  void SetUp() override { Launch(); }
  template <class T>
  T& Picker(int enemy) {
    return dynamic_cast<T&>(Enemies().controllers[static_cast<size_t>(enemy)]->PointPicker());
  }
  void PlaceHero(Vector3 at, Vector3 moving) {
    Hero().transform.SetPosition(at);
    Hero().MovementController()->SetCurrentMoveDirection(moving);
  }
  void PlaceEnemy(int enemy, Vector3 at) { Enemies().controllers[static_cast<size_t>(enemy)]->transform.SetPosition(at); }
  void PickupTaken() { Board().OnEnabledCollectableChanged.Invoke(); }
};

TEST_F(Pickers, AimAtTheHeroAheadOfItOrMirroredAboutRed) {
  auto& pink = Picker<WUX_P_PinkPointPicker>(1);
  auto& blue = Picker<WUX_P_BluePointPicker>(2);
  pink.farCalculateDirection = 4;
  blue.farCalculateDirection = 4;
  PlaceEnemy(0, {8.5f, 5.5f, 0});
  struct Case {
    Vector3 moving, pink, blue;
  };
  const Case cases[] = {
      {{1, 0, 0}, {14.5f, 5.5f, 0}, {20.5f, 5.5f, 0}},
      {{0, 0, 0}, {10.5f, 5.5f, 0}, {12.5f, 5.5f, 0}},  // not moved yet: the hero itself, and its mirror image
      {{0, -1, 0}, {10.5f, 1.5f, 0}, {12.5f, -2.5f, 0}},
  };
  for (const Case& c : cases) {
    PlaceHero({10.5f, 5.5f, 0}, c.moving);
    EXPECT_EQ(pink.GetPoint(), c.pink) << c.moving.x << "," << c.moving.y;
    EXPECT_EQ(blue.GetPoint(), c.blue) << c.moving.x << "," << c.moving.y;
  }
  EXPECT_EQ(Picker<WUX_P_RedPointPicker>(0).GetPoint(), Vector3(10.5f, 5.5f, 0));
  auto& yellow = Picker<WUX_P_YellowPointPicker>(3);
  PlaceEnemy(3, {12.5f, 5.5f, 0});
  EXPECT_EQ(yellow.GetPoint(), Vector3(10.5f, 5.5f, 0));
  EXPECT_TRUE(yellow.ForceScatterMode());  // the hero within 6 of yellow
  PlaceEnemy(3, {18.5f, 5.5f, 0});
  yellow.GetPoint();
  EXPECT_FALSE(yellow.ForceScatterMode());
}

TEST_F(Pickers, CallTheChaseAtThePickupThatMakesTheirConditionHold) {
  struct Case {
    const char* colour;
    WUX_P_ChaisePointPicker* picker;
    int first;  // the pickup since the patrol began that calls the chase
  };
  auto& red = Picker<WUX_P_RedPointPicker>(0);
  auto& yellow = Picker<WUX_P_YellowPointPicker>(3);
  red.targetProgressEnabled = 0.3f;  // of a board of 198: above 59.4
  yellow.targetProgressEnabled = 0.1f;  // above 19.8
  const Case cases[] = {{"red", &red, 60}, {"pink", &Picker<WUX_P_PinkPointPicker>(1), 21},
                        {"blue", &Picker<WUX_P_BluePointPicker>(2), 31}, {"yellow", &yellow, 20}};
  for (const Case& c : cases) {
    int calls = 0, calledAt = 0, taken = 0;
    c.picker->OnChaseModeActive.Add([&] { calls++, calledAt = taken; });
    c.picker->ResetProgress();
    for (taken = 1; taken <= 80; ++taken) PickupTaken();
    EXPECT_EQ(calls, 1) << c.colour;
    EXPECT_EQ(calledAt, c.first) << c.colour;
    EXPECT_TRUE(c.picker->IsChaceModeActive()) << c.colour;
    // Once it holds, more pickups call nothing; after a reset of the count it is called at the same pickup again.
    c.picker->ResetProgress();
    for (taken = 1; taken <= 80; ++taken) PickupTaken();
    EXPECT_EQ(calls, 2) << c.colour;
    EXPECT_EQ(calledAt, c.first) << c.colour;
    // Clearing the flag makes the next pickup call it at once.
    c.picker->Reuse();
    PickupTaken();
    EXPECT_EQ(calls, 3) << c.colour;
  }
}

class FleePoints : public Pickers {
 public:
  std::vector<Vector3>& Shared() { return Hub().Grid()->runPoints; }
  WUX_P_RedPointPicker& Red() { return Picker<WUX_P_RedPointPicker>(0); }
};

TEST_F(FleePoints, FleeToTheFarthestPointNotBesideTheEnemyAndBanWhatIsBeside) {
  PlaceHero({10.5f, 5.5f, 0}, {});
  Shared() = {{1.5f, 1.5f, 0}, {19.5f, 19.5f, 0}, {12.5f, 15.5f, 0}};
  // The farthest from the hero is right beside the enemy: it is banned, and the next one is taken.
  PlaceEnemy(0, {19.5f, 18.5f, 0});
  EXPECT_EQ(Red().GetRunPoint(std::nullopt), Vector3(12.5f, 15.5f, 0));
  EXPECT_EQ(Red().bannedPoints, (std::vector<Vector3>{{19.5f, 19.5f, 0}}));
  EXPECT_EQ(Shared().size(), 2u);
  // A lookout point passed in is ignored: pickers always measure from the hero.
  EXPECT_EQ(Red().GetRunPoint(Vector3{12.5f, 15.5f, 0}), Vector3(12.5f, 15.5f, 0));
}

TEST_F(FleePoints, FleeingFromADeadEndBansPointsInTurnUntilOneIsFarEnough) {
  PlaceHero({10.5f, 5.5f, 0}, {});
  PlaceEnemy(0, {1.5f, 19.5f, 0});
  Shared() = {{1.5f, 19.5f, 0}, {2.5f, 19.5f, 0}, {1.5f, 18.5f, 0}, {10.5f, 7.5f, 0}};
  EXPECT_EQ(Red().GetRunPoint(std::nullopt), Vector3(10.5f, 7.5f, 0));
  EXPECT_EQ(Red().bannedPoints.size(), 3u);
  // With every point banned and none given back (it is still beside them), the nearest banned point to the hero.
  Shared().clear();
  EXPECT_EQ(Red().GetRunPoint(std::nullopt), Red().bannedPoints.front());
}

TEST_F(FleePoints, ABannedPointComesBackOnlyWhenFarAndNotAmongTheTwoNearestTheHero) {
  PlaceHero({10.5f, 5.5f, 0}, {});
  Red().bannedPoints = {{10.5f, 6.5f, 0}, {10.5f, 8.5f, 0}, {19.5f, 19.5f, 0}};
  Shared() = {{4.5f, 15.5f, 0}};
  PlaceEnemy(0, {1.5f, 1.5f, 0});  // far from all three
  EXPECT_EQ(Red().GetRunPoint(std::nullopt), Vector3(19.5f, 19.5f, 0));
  EXPECT_EQ(Red().bannedPoints.size(), 2u);  // the two nearest the hero stay banned
  EXPECT_EQ(Shared().size(), 2u);
}

TEST_F(FleePoints, WithNoFleePointAtAllTheEnemyStaysWhereItIs) {
  Shared().clear();
  Red().bannedPoints.clear();
  PlaceEnemy(0, {6.5f, 3.5f, 0});
  EXPECT_EQ(Red().GetRunPoint(std::nullopt), Vector3(6.5f, 3.5f, 0));
  EXPECT_EQ(Picker<WUX_P_PinkPointPicker>(1).GetRunPoint(std::nullopt),
            Enemies().controllers[1]->transform.Position() + Hero().MoveDirection() * 4);
}

}  // namespace
