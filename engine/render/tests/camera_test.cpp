/*
 * Checks the camera's conversions between world, screen and viewport space in both projections,
 * and the lookup of the main camera. Each test builds its cameras in a fresh Runtime, sets their
 * public fields and compares the results within a small tolerance. Expected pixels rest on a
 * screen of 1080 by 1920 with y growing upwards. The z of a screen point is the depth in front of
 * the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
  Runtime rt;  // 1080 x 1920
  Camera& MakeCamera(bool ortho) {
    auto& o = GameObject::Create("Main Camera");
    o.tag = "MainCamera";
    auto& c = o.AddComponent<Camera>();
    c.orthographic = ortho;
    return c;
  }
};

TEST_F(CameraTest, OrthographicMapsTheViewToTheScreen) {
  Camera& cam = MakeCamera(true);
  cam.transform.SetPosition({0, 0, -10});
  cam.orthographicSize = 5;
  // Centre and top edge: the view is 10 units high, 10 * 1080 / 1920 wide.
  ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
  ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {540, 1920, 10});
  // Half the view's width is 5 * 1080 / 1920 = 2.8125 units, which lands on the right edge at
  // 1080. World z 3 seen from z -10 gives depth 13.
  ExpectNear(cam.WorldToScreenPoint({5 * 1080.0f / 1920.0f, 0, 3}), {1080, 960, 13});
  ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {-5 * 1080.0f / 1920.0f, -5, 0});
  Ray r = cam.ScreenPointToRay(Vector2{540, 960});
  ExpectNear(r.direction, {0, 0, 1});
  // The ray starts on the near plane, not at the camera's own position.
  ExpectNear(r.origin, {0, 0, -10 + cam.nearClipPlane});
}

TEST_F(CameraTest, ScreenWorldRoundTripsForBothProjections) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera& cam = MakeCamera(ortho);
    cam.transform.SetPosition({1, 2, -8});
    cam.transform.SetEulerAngles({10, 20, 5});
    cam.fieldOfView = 50;
    for (Vector3 s : {Vector3{0, 0, 5}, Vector3{540, 960, 12}, Vector3{1000, 100, 3}, Vector3{17, 1900, 40}}) {
      Vector3 w = cam.ScreenToWorldPoint(s);
      ExpectNear(cam.WorldToScreenPoint(w), s, 2e-2f);
    }
    for (Vector3 w : {Vector3{0, 0, 0}, Vector3{3, -1, 4}}) ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(w)), w);
    // A screen ray passes through the world point seen at that pixel.
    Vector3 w = cam.ScreenToWorldPoint({300, 700, 9});
    Ray ray = cam.ScreenPointToRay(Vector2{300, 700});
    // Measured from the ray's origin, because in the orthographic pass the origin shifts with the
    // pixel and the camera's position would give a wrong direction.
    Vector3 toPoint = w - ray.origin;
    ExpectNear(toPoint.normalized(), ray.direction);
    // Takes this pass's camera out of play before the next pass creates another with the same tag.
    cam.gameObject.SetActive(false);
  }
}

TEST_F(CameraTest, PerspectiveDepthAndFieldOfView) {
  Camera& cam = MakeCamera(false);
  cam.fieldOfView = 90;  // half-height equals the depth
  // The tangent of 45 degrees is 1, so at depth 4 the view reaches 4 units up and y 4 lands on the
  // top edge, 1920.
  ExpectNear(cam.WorldToScreenPoint({0, 4, 4}), {540, 1920, 4});
  ExpectNear(cam.ScreenToWorldPoint({540, 0, 2}), {0, -2, 2});
  ExpectNear(cam.ScreenToWorldPoint({540, 960, 0}), {0, 0, 0});  // depth 0 is the camera's position
}

TEST_F(CameraTest, ViewportRectAndViewportConversions) {
  Camera& cam = MakeCamera(true);
  // 0.1 * 1920 = 192 and 0.8 * 1920 = 1536, so the viewport covers screen y from 192 to 1728.
  cam.rect = {0, 0.1f, 1, 0.8f};  // bars above and below
  Rect px = cam.pixelRect();
  EXPECT_FLOAT_EQ(px.y, 192);
  EXPECT_FLOAT_EQ(px.height, 1536);
  EXPECT_FLOAT_EQ(cam.aspect(), 1080.0f / 1536.0f);
  ExpectNear(cam.ScreenToViewportPoint({540, 192, 0}), {0.5f, 0, 0});
  ExpectNear(cam.ViewportToScreenPoint({1, 1, 0}), {1080, 1728, 0});
  // Viewport coordinates are relative to the rect: y 1 is the top of the view, one
  // orthographicSize above the centre.
  ExpectNear(cam.ViewportToWorldPoint({0.5f, 1, 10}), {0, 5, 10});
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  auto& other = GameObject::Create("Other");
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& cam = MakeCamera(false);
  EXPECT_EQ(Camera::main(), &cam);
  cam.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam.SetEnabled(true);
  cam.gameObject.tag = "Untagged";
  EXPECT_EQ(Camera::main(), nullptr);
  other.tag = "MainCamera";
  EXPECT_EQ(Camera::main(), other.GetComponent<Camera>());
  Destroy(other);
  // The destroyed camera is gone once the tick has run. The remaining one is enabled but untagged,
  // so it counts in allCameras and is still not the main camera.
  rt.Tick();
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
