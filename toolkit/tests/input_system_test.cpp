/*
 * Drives the input component in two ways: by calling its pointer handlers directly, and by
 * injecting presses that a polling behaviour reads once a frame. Both give the drag as a fraction
 * of the screen. The events need a main camera, whereas the polled reading is tested without one.
 */
#include <gtest/gtest.h>

#include "toolkit/input_system.h"
#include "engine/input/input.h"

using namespace engine;

namespace {
struct Counts {
  int touch = 0, release = 0;
  // Starts at -1, which none of the drags sent here can give, so an unchanged value means that no
  // drag was heard.
  Vector2 drag{-1, -1};
};

void Listen(InputSystem& s, Counts& c) {
  // The listeners hold c by reference, so it must still exist whenever s raises an event.
  s.OnTouch.Add([&c] { ++c.touch; });
  s.OnRelease.Add([&c] { ++c.release; });
  s.OnDragAction.Add([&c](Vector2 d) { c.drag = d; });
}

void AddMainCamera() {
  auto& cam = GameObject::Create("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>();
}
}  // namespace

TEST(InputSystem, RepublishesPointerEventsWithDragAsScreenFractions) {
  Runtime rt;  // 1080 x 1920
  AddMainCamera();
  InputSystem& s = *InputSystem::Instance();
  Counts c;
  Listen(s, c);
  PointerEventData e;
  s.OnPointerDown(e);
  // 54 / 1080 and 96 / 1920 are both 0.05: equal results from unequal deltas show that each axis
  // is divided by its own screen size.
  e.delta = {54, 96};
  s.OnDrag(e);
  s.OnPointerUp(e);
  EXPECT_EQ(c.touch, 1);
  EXPECT_EQ(c.release, 1);
  EXPECT_FLOAT_EQ(c.drag.x, 0.05f);
  EXPECT_FLOAT_EQ(c.drag.y, 0.05f);
}

TEST(InputSystem, WithoutAMainCameraNothingIsRaised) {
  Runtime rt;
  InputSystem& s = *InputSystem::Instance();
  Counts c;
  Listen(s, c);
  PointerEventData e;
  e.delta = {10, 10};
  s.OnPointerDown(e);
  s.OnDrag(e);
  s.OnPointerUp(e);
  EXPECT_EQ(c.touch + c.release, 0);
  EXPECT_FLOAT_EQ(c.drag.x, -1);
}

TEST(InputSystem, StartAppliesTheMultiTouchSwitch) {
  Runtime rt;
  auto& input = rt.System<Input>();
  InputSystem& s = *InputSystem::Instance();
  // Set before the first Tick, because the switch is applied when the component starts.
  s.isMultitouchEnabled = false;
  rt.Tick();
  EXPECT_FALSE(input.multiTouchEnabled);
}

// A probe that polls the drag reading once a frame.
struct DragPoller : Behaviour {
  Vector2 last;
  void Update() override { last = InputSystem::Instance()->GetNormalizedDragInput(); }
};

TEST(InputSystem, PolledDragKeepsTheLastDeltaAndClearsOnRelease) {
  Runtime rt;
  auto& input = rt.System<Input>();
  auto& poller = GameObject::Create("poller").AddComponent<DragPoller>();
  input.InjectPress({100, 100});
  input.InjectMove({154, 100});
  // No further move is injected for the second frame, yet the reading stays at 54 / 1080 = 0.05.
  rt.RunFrames(2);
  EXPECT_FLOAT_EQ(poller.last.x, 0.05f);
  input.InjectRelease({154, 100});
  rt.Tick();
  EXPECT_FLOAT_EQ(poller.last.x, 0);
  // This press lies 346 pixels to the right of the release point; the jump must not be read as a
  // drag.
  input.InjectPress({500, 500});
  rt.Tick();
  EXPECT_FLOAT_EQ(poller.last.x, 0) << "the press frame gives the last delta, zero after a release";
}
