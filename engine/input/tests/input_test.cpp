/*
 * Checks Input through a real Runtime: each test injects actions, advances frames with Tick, and
 * reads the resulting state. Since one action per finger or key is applied per frame, the number
 * of ticks decides which step of a gesture is being seen.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

// The reference is bound from rt, so rt has to be declared first. Each test gets a fresh runtime
// and therefore starts with no fingers or keys down.
struct InputTest : ::testing::Test {
  Runtime rt;
  Input& in = rt.System<Input>();
};

TEST_F(InputTest, TapBeginsInTheNextFrameAndEndsInTheOneAfterDrivingMouseZero) {
  in.InjectTap({540, 960});
  EXPECT_EQ(in.TouchCount(), 0);  // nothing before the frame begins
  rt.Tick();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, Vector2(540, 960));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.MousePosition(), Vector3(540, 960, 0));
  rt.Tick();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  rt.Tick();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.MousePosition(), Vector3(540, 960, 0));  // the pointer stays where it was lifted
}

TEST_F(InputTest, HeldFingerIsStationaryThenMovedWithItsDelta) {
  in.InjectPress({100, 100});
  rt.Tick();
  // The second frame finds an empty queue, so the finger stays down without moving.
  rt.Tick();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  in.InjectMove({130, 140});
  rt.Tick();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(30, 40));
  EXPECT_EQ(in.MouseDelta(), Vector2(30, 40));
  // Called without a position, the release uses the finger's last one, (130, 140), which is
  // checked below.
  in.InjectRelease();
  rt.Tick();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.GetTouch(0).position, Vector2(130, 140));
}

TEST_F(InputTest, SwipeSpreadsOverItsFramesAndLiftsAtTheEnd) {
  in.InjectSwipe({0, 0}, {0, 300}, 3);
  std::vector<std::pair<TouchPhase, float>> seen;
  // The swipe fills four frames; the fifth has no touch and adds nothing to the list.
  for (int i = 0; i < 5; ++i) {
    rt.Tick();
    if (in.TouchCount() > 0) seen.push_back({in.GetTouch(0).phase, in.GetTouch(0).position.y});
  }
  std::vector<std::pair<TouchPhase, float>> expected = {
      {TouchPhase::Began, 0}, {TouchPhase::Moved, 100}, {TouchPhase::Moved, 200}, {TouchPhase::Ended, 300}};
  EXPECT_EQ(seen, expected);
  // Over seconds: 0.1 s at the default 1/60 step is six frames from press to lift.
  in.InjectSwipeSeconds({0, 0}, {600, 0}, 0.1f);
  int frames = 0;
  do {
    rt.Tick();
    ++frames;
  } while (in.TouchCount() > 0 && in.GetTouch(0).phase != TouchPhase::Ended);
  // One frame for the press, five for the moves and one for the lift: the six frames are counted
  // from the press, which itself takes a frame.
  EXPECT_EQ(frames, 7);
}

TEST_F(InputTest, SecondFingerIsASecondTouchButTheFirstKeepsTheMouse) {
  in.InjectPress({10, 10}, 0);
  rt.Tick();
  in.InjectPress({500, 500}, 1);
  rt.Tick();
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
  // The second press must not raise button 0 again while the first finger owns the mouse.
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_EQ(in.MousePosition(), Vector3(10, 10, 0));
  in.InjectRelease(0);
  rt.Tick();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  rt.Tick();
  // The remaining finger does not take the mouse mid-gesture.
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_FALSE(in.GetMouseButton(0));
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  in.multiTouchEnabled = false;
  in.InjectPress({10, 10}, 0);
  // Both presses land in the same frame; finger 0 is handled first because ties go to the lower
  // id.
  in.InjectPress({20, 20}, 1);
  rt.Tick();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, WithoutTouchSupportFingersDriveOnlyTheMouse) {
  in.touchSupported = false;
  in.InjectTap({5, 6});
  rt.Tick();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  rt.Tick();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST_F(InputTest, TwoTapsInARowGiveTwoPresses) {
  in.InjectTap({1, 1});
  in.InjectTap({2, 2});
  int downs = 0;
  // The two taps queue four actions, so the presses come in frames 1 and 3; the last two frames
  // confirm that nothing repeats.
  for (int i = 0; i < 6; ++i) {
    rt.Tick();
    downs += in.GetMouseButtonDown(0) ? 1 : 0;
  }
  EXPECT_EQ(downs, 2);
}

TEST_F(InputTest, KeysAxisAndTilt) {
  in.InjectKeyPress(KeyCode::Space);
  rt.Tick();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.GetKey(KeyCode::Space));
  rt.Tick();
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(in.GetKey(KeyCode::Space));

  in.InjectKeyDown(KeyCode::RightArrow);
  rt.Tick();
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
  // One frame at 3 units per second moves the axis by 0.05.
  EXPECT_NEAR(in.GetAxis("Horizontal"), 3.0f / 60, 1e-5);
  rt.RunFrames(30);
  // The remaining 0.95 needs about 19 frames, so 30 are enough, and the axis lands exactly on its
  // target, which allows an exact comparison.
  EXPECT_EQ(in.GetAxis("Horizontal"), 1);

  in.InjectTilt(0.25f);
  // The tilt stays pending until the next frame begins.
  EXPECT_EQ(in.Acceleration().x, 0);
  rt.Tick();
  EXPECT_EQ(in.Acceleration().x, 0.25f);

  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
  EXPECT_EQ(KeyCodeFromName("R"), KeyCode::R);
  EXPECT_EQ(KeyCodeFromName("0"), KeyCode::Alpha0);
  EXPECT_EQ(KeyCodeFromName("Alpha1"), KeyCode::Alpha1);
  EXPECT_EQ(KeyCodeFromName("nope"), KeyCode::None);
}

TEST_F(InputTest, CancelEndsTheTouchAsCanceled) {
  in.InjectPress({1, 1});
  in.InjectCancel();
  rt.Tick();
  // The first tick applies the press and the second the cancel, which also releases mouse button
  // 0.
  rt.Tick();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
}

}  // namespace
