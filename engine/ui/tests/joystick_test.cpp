#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// A 400 x 400 stick centred at (300, 300) with a handle.
struct JoystickTest : ::testing::Test {
  Runtime rt;
  Input& in = rt.System<Input>();
  Joystick* stick = nullptr;
  RectTransform* handle = nullptr;

  void SetUp() override {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& area = GameObject::Create("Stick");
    area.transform.SetParent(&canvas.transform, false);
    area.AddComponent<Image>().rectTransform().sizeDelta = {400, 400};
    area.transform.SetPosition({300, 300, 0});
    auto& knob = GameObject::Create("Handle");
    knob.transform.SetParent(&area.transform, false);
    auto& knobImage = knob.AddComponent<Image>();
    knobImage.raycastTarget = false;
    knobImage.rectTransform().sizeDelta = {100, 100};
    handle = &knobImage.rectTransform();
    stick = &area.AddComponent<Joystick>();
    stick->handle = handle;
    rt.RunFrames(1);
  }
};

TEST_F(JoystickTest, PressAndDragGiveTheOffsetOverTheHalfSize) {
  in.InjectPress({400, 300});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);
  // A move of a few pixels already counts: no drag threshold.
  in.InjectMove({400, 305});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.025f);
  in.InjectMove({300, 200});
  rt.RunFrames(1);
  EXPECT_NEAR(stick->Direction().x, 0, 1e-6);
  EXPECT_FLOAT_EQ(stick->Direction().y, -0.5f);
  EXPECT_EQ(handle->anchoredPosition(), Vector2(0, -100));
  // Held still, it keeps its direction.
  rt.RunFrames(3);
  EXPECT_FLOAT_EQ(stick->Vertical(), -0.5f);
  in.InjectRelease();
  rt.RunFrames(1);
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_EQ(handle->anchoredPosition(), Vector2());
}

TEST_F(JoystickTest, BeyondTheRimTheDirectionIsOneLong) {
  in.InjectPress({300, 350});
  rt.RunFrames(1);
  // Dragged far outside the area: still its stick.
  in.InjectMove({1000, 1000});
  rt.RunFrames(1);
  EXPECT_NEAR(stick->Direction().magnitude(), 1, 1e-5);
  EXPECT_NEAR(stick->Horizontal(), stick->Vertical(), 1e-5);
  EXPECT_NEAR(handle->anchoredPosition().magnitude(), 200, 1e-3);
}

TEST_F(JoystickTest, DeadZoneAndRangeShapeTheDirection) {
  struct Case {
    float range, dead, pressX;
    float want;
  };
  // Offsets of 10 and 100 px on a 200 px half size.
  const Case cases[] = {{1, 0, 310, 0.05f}, {1, 0.1f, 310, 0}, {1, 0.1f, 400, 0.5f}, {0.5f, 0, 400, 1}, {0.5f, 0, 350, 0.5f}};
  for (const Case& c : cases) {
    stick->handleRange = c.range;
    stick->deadZone = c.dead;
    in.InjectPress({c.pressX, 300});
    rt.RunFrames(1);
    EXPECT_NEAR(stick->Horizontal(), c.want, 1e-5) << "range " << c.range << " dead " << c.dead << " x " << c.pressX;
    in.InjectRelease();
    rt.RunFrames(1);
  }
}

TEST_F(JoystickTest, OnlyAPressOnTheAreaTakesItAndSwitchingItOffCentresIt) {
  in.InjectPress({900, 1500});
  rt.RunFrames(1);
  in.InjectMove({300, 400});
  rt.RunFrames(1);
  EXPECT_EQ(stick->Direction(), Vector2());
  in.InjectRelease();
  rt.RunFrames(1);

  in.InjectPress({300, 450});
  rt.RunFrames(1);
  // A second finger neither moves nor releases it.
  in.InjectPress({200, 300}, 1);
  rt.RunFrames(1);
  in.InjectRelease(1);
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.75f);
  stick->SetEnabled(false);
  EXPECT_EQ(stick->Direction(), Vector2());
  EXPECT_EQ(stick->PointerId(), -2);
}

// A finger that lands as a scene appears was aimed at the screen before it: neither it nor its moves take the new
// stick; lifted and put back, it does. A finger held across a reload leaves the next scene's stick alone too.
TEST(JoystickAcrossLoads, AFingerOnTheGlassAsTheSceneAppearsLeavesTheStickAlone) {
  Runtime rt;
  Input& in = rt.System<Input>();
  rt.scenes.SetBuildList({{"Pad", [](Scene& scene) {
                             auto& canvas = GameObject::Create(scene, "Canvas");
                             canvas.AddComponent<Canvas>();
                             auto& area = GameObject::Create(scene, "Stick");
                             area.transform.SetParent(&canvas.transform, false);
                             // In the middle of the screen, where the canvas puts its centre.
                             area.AddComponent<Image>().rectTransform().sizeDelta = {400, 400};
                             area.AddComponent<Joystick>();
                           }}});
  rt.scenes.LoadScene("Pad");
  rt.RunFrames(1);  // the scene loads at the end of this frame
  in.InjectPress({540, 1110});  // lands in its first frame
  in.InjectMove({640, 960});
  rt.RunFrames(2);
  Joystick* stick = FindObjectOfType<Joystick>();
  EXPECT_EQ(stick->Direction(), Vector2());
  in.InjectRelease();
  in.InjectPress({540, 1110});
  rt.RunFrames(2);
  ASSERT_FLOAT_EQ(stick->Vertical(), 0.75f);

  rt.scenes.LoadScene("Pad");
  rt.RunFrames(2);
  Joystick* fresh = FindObjectOfType<Joystick>();
  ASSERT_NE(fresh, stick);
  in.InjectMove({640, 960});
  rt.RunFrames(1);
  EXPECT_EQ(fresh->Direction(), Vector2());
  in.InjectRelease();
  rt.RunFrames(1);
  EXPECT_EQ(fresh->Direction(), Vector2());
  in.InjectPress({640, 960});
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(fresh->Horizontal(), 0.5f);
}

}  // namespace
