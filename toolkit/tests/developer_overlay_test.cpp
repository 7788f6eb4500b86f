/*
 * Runs the frame-rate label and the swipe logger inside a live runtime, then reads the label text
 * and the captured log lines.
 */
#include <gtest/gtest.h>

#include "toolkit/fps_shower.h"
#include "toolkit/swipe_logger.h"
#include "toolkit/swipe_system.h"
#include "toolkit/tests/log_capture.h"
#include "engine/input/input.h"

using namespace engine;

TEST(FPSShower, SteadySixtyFramesOnASixtyHertzScreen) {
  Runtime rt;
  auto& obj = GameObject::Create("fps");
  auto& label = obj.AddComponent<Text>();
  obj.AddComponent<FPSShower>().fps = label;
  rt.RunFrames(30);
  EXPECT_EQ(label.text(), "FPS: 60 refreshRate:60 vSync:0");
}

TEST(SwipeLogger, LogsEachEightWaySwipeByName) {
  Runtime rt;
  LogCapture log(rt);
  auto& input = rt.System<Input>();
  GameObject::Create("logger").AddComponent<SwipeLogger>();
  rt.Tick();
  input.InjectSwipe({100, 100}, {140, 140}, 1);
  // The swipe moves 40 right and 40 up, hence UpRight; the size check below shows it is reported
  // once, not again in later frames.
  rt.RunFrames(3);
  EXPECT_TRUE(log.Has(LogLevel::Info, "Swipe in Direction: UpRight"));
  EXPECT_EQ(log.lines.size(), 1u);
}
