/*
 * Feeds injected pointer input to the swipe system and checks which swipes it reports, in which
 * direction and in which frame. A rig subscribes to the eight-way and four-way events and pairs
 * them into one record per swipe. Two parameter tables cover directions by angle and swipe counts
 * by setting, and the single tests cover release, continued movement and cancelling. Settings are
 * changed on the rig before input is injected, since results only appear once the runtime has
 * stepped its frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "toolkit/swipe_system.h"
#include "engine/input/input.h"

using namespace engine;

namespace {
struct Heard {
  int64_t frame;
  SwipeDirection eight;
  SwipeDirection four;
};

// A swipe system listening on a fresh runtime; records each swipe's two directions and the frame it came in.
struct SwipeRig {
  // Declared first because members initialise in declaration order, and input and swipes are
  // looked up on the running runtime.
  Runtime rt;
  Input& input = rt.System<Input>();
  SwipeSystem& swipes = *SwipeSystem::Instance();
  std::vector<Heard> heard;
  std::vector<SwipeDirection> order;

  // The callbacks capture this, so the rig must stay where it was built while the runtime ticks.
  SwipeRig() {
    swipes.OnEightSwipe.Add([this](SwipeData d) {
      // The eight-way event opens a record with the four-way direction still None; the four-way
      // event then fills in the last record. This pairing relies on the eight-way event coming
      // first, which the order list checks separately.
      heard.push_back({rt.time.FrameCount(), d.Direction, SwipeDirection::None});
      order.push_back(d.Direction);
    });
    swipes.OnFourSwipe.Add([this](SwipeData d) {
      // back() on an empty vector is undefined, so a four-way event that came too early shows up
      // in order alone.
      if (!heard.empty()) heard.back().four = d.Direction;
      order.push_back(d.Direction);
    });
    rt.Tick();
  }
  void Swipe(Vector2 from, Vector2 to, int frames) {
    input.InjectSwipe(from, to, frames);
    // Two frames more than the swipe is given, so its end is processed too before the caller
    // checks.
    rt.RunFrames(frames + 2);
  }
};

// The point at the given angle, counted from right towards up, around (500, 900), which must match
// the start passed to Swipe. For 90 degrees and length 40 it is (500, 940).
Vector2 Along(float degrees, float length) {
  const float r = degrees * 3.14159265f / 180;
  return {500 + std::cos(r) * length, 900 + std::sin(r) * length};
}

struct DirectionCase {
  float degrees;
  SwipeDirection eight;
  SwipeDirection four;
};
}  // namespace

class SwipeDirections : public testing::TestWithParam<std::tuple<DirectionCase, bool>> {};

TEST_P(SwipeDirections, EightWayThenFourWayInOneFrame) {
  auto [c, touch] = GetParam();
  SwipeRig rig;
  // The same table must hold for touch and for mouse input.
  rig.input.touchSupported = touch;
  rig.Swipe({500, 900}, Along(c.degrees, 40), 1);
  ASSERT_EQ(rig.heard.size(), 1u);
  EXPECT_EQ(rig.heard[0].eight, c.eight);
  EXPECT_EQ(rig.heard[0].four, c.four);
  EXPECT_EQ(rig.order, (std::vector<SwipeDirection>{c.eight, c.four})) << "eight-way first";
}

// Twelve angles, each with touch and mouse. The eight-way result changes from Right to UpRight
// between 20 and 30 degrees. The four-way one takes the nearer axis, and on the exact diagonals
// 45, 135, 225 and 315 the vertical one wins.
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeDirections,
    testing::Combine(testing::Values(DirectionCase{90, SwipeDirection::Up, SwipeDirection::Up},
                                     DirectionCase{0, SwipeDirection::Right, SwipeDirection::Right},
                                     DirectionCase{180, SwipeDirection::Left, SwipeDirection::Left},
                                     DirectionCase{270, SwipeDirection::Down, SwipeDirection::Down},
                                     DirectionCase{20, SwipeDirection::Right, SwipeDirection::Right},
                                     DirectionCase{30, SwipeDirection::UpRight, SwipeDirection::Right},
                                     DirectionCase{45, SwipeDirection::UpRight, SwipeDirection::Up},
                                     DirectionCase{60, SwipeDirection::UpRight, SwipeDirection::Up},
                                     DirectionCase{135, SwipeDirection::UpLeft, SwipeDirection::Up},
                                     DirectionCase{200, SwipeDirection::Left, SwipeDirection::Left},
                                     DirectionCase{225, SwipeDirection::DownLeft, SwipeDirection::Down},
                                     DirectionCase{315, SwipeDirection::DownRight, SwipeDirection::Down}),
                     testing::Bool()),
    [](const auto& info) {
      // Test names must be unique and free of punctuation, so angles here should be whole and not
      // negative: 20 with touch becomes 20degTouch.
      return std::to_string(static_cast<int>(std::get<0>(info.param).degrees)) + "deg" +
             (std::get<1>(info.param) ? "Touch" : "Mouse");
    });

namespace {
// Every gesture starts at (100, 100) and ends at to. minDistance is in pixels, or a fraction of
// the screen when relative is set.
struct GestureCase {
  const char* name;
  bool onlyAfterRelease, relative, multi;
  float minDistance;
  Vector2 to;
  int frames;
  int expectedSwipes;
};
}  // namespace

class SwipeGestures : public testing::TestWithParam<GestureCase> {};

TEST_P(SwipeGestures, CountsSwipesPerGesture) {
  const GestureCase& c = GetParam();
  SwipeRig rig;
  rig.swipes.detectSwipeOnlyAfterRelease = c.onlyAfterRelease;
  rig.swipes.useRelativeScreenDistance = c.relative;
  rig.swipes.useMultiSwipeTouch = c.multi;
  rig.swipes.minDistanceForSwipe = c.minDistance;
  rig.Swipe({100, 100}, c.to, c.frames);
  EXPECT_EQ(static_cast<int>(rig.heard.size()), c.expectedSwipes);
}

// The distance must exceed the threshold: exactly 20 px gives nothing. In the relative rows 50 px
// right stays below 54 and 60 passes it, while 90 px up stays below 96. With ten even steps of 10
// px, each multi swipe needs 30 px to pass 20, hence three at 30, 60 and 90. Release-only
// detection gives one swipe even with multi on.
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeGestures,
    testing::Values(GestureCase{"Up25", false, false, false, 20, {100, 125}, 1, 1},
                    GestureCase{"Up25Slow", false, false, false, 20, {100, 125}, 5, 1},
                    GestureCase{"Short15", false, false, false, 20, {100, 115}, 1, 0},
                    GestureCase{"ExactlyAtThreshold", false, false, false, 20, {120, 100}, 1, 0},
                    // 0.05 of 1080 wide is 54 px, of 1920 high 96 px.
                    GestureCase{"RelativeRightShort", false, true, false, 0.05f, {150, 100}, 1, 0},
                    GestureCase{"RelativeRight", false, true, false, 0.05f, {160, 100}, 1, 1},
                    GestureCase{"RelativeUpShort", false, true, false, 0.05f, {100, 190}, 1, 0},
                    GestureCase{"LongDragOneSwipe", false, false, false, 20, {100, 200}, 10, 1},
                    GestureCase{"LongDragMultiSwipe", false, false, true, 20, {100, 200}, 10, 3},
                    GestureCase{"ReleaseOnlyLongDrag", true, false, false, 20, {100, 200}, 10, 1},
                    GestureCase{"ReleaseOnlyMulti", true, false, true, 20, {100, 200}, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeSystem, ReleaseOnlyReportsOnLiftMeasuredFromThePress) {
  SwipeRig rig;
  rig.swipes.detectSwipeOnlyAfterRelease = true;
  rig.input.InjectPress({100, 100});
  rig.input.InjectMove({100, 300});
  // The detour tells the starting points apart. From the press to the lift is (60, 0), which is
  // Right; from this last point it would be (30, -20), which is DownRight.
  rig.input.InjectMove({130, 120});
  rig.rt.RunFrames(3);
  EXPECT_TRUE(rig.heard.empty());
  rig.input.InjectRelease({160, 100});
  rig.rt.Tick();
  ASSERT_EQ(rig.heard.size(), 1u);
  EXPECT_EQ(rig.heard[0].eight, SwipeDirection::Right);
  // The swipe arrives in the very frame that handles the lift.
  EXPECT_EQ(rig.heard[0].frame, rig.rt.time.FrameCount());
}

TEST(SwipeSystem, MovingOnAfterASwipeGivesNoSecondUntilRelease) {
  SwipeRig rig;
  rig.input.InjectPress({100, 100});
  rig.input.InjectMove({100, 150});
  rig.input.InjectMove({100, 151});  // detection sees the previous point: the Up swipe
  rig.input.InjectMove({300, 151});
  // One more point, so that detection has seen the 200 px move to the right before the check.
  rig.input.InjectMove({301, 151});
  rig.rt.RunFrames(5);
  ASSERT_EQ(rig.heard.size(), 1u);
  EXPECT_EQ(rig.heard[0].eight, SwipeDirection::Up);
  rig.input.InjectRelease({301, 151});
  rig.rt.Tick();
  EXPECT_EQ(rig.heard.size(), 1u);
  // After the release a new gesture counts again: 60 px down.
  rig.Swipe({100, 100}, {100, 40}, 1);
  ASSERT_EQ(rig.heard.size(), 2u);
  EXPECT_EQ(rig.heard[1].eight, SwipeDirection::Down);
}

TEST(SwipeSystem, CancelledTouchDoesNotSwallowTheNextGesture) {
  SwipeRig rig;
  rig.input.InjectPress({100, 100});
  rig.input.InjectMove({100, 150});
  rig.input.InjectMove({100, 151});
  // The swipe has already fired, so the cancel must end the gesture as a release would, or the
  // next one would stay silent.
  rig.input.InjectCancel();
  rig.rt.RunFrames(5);
  ASSERT_EQ(rig.heard.size(), 1u);
  rig.Swipe({100, 100}, {160, 100}, 1);
  ASSERT_EQ(rig.heard.size(), 2u);
  EXPECT_EQ(rig.heard[1].eight, SwipeDirection::Right);
}
