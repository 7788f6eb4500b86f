/*
 * Tests what render components do apart from drawing: sharing of materials, bounds, the points of
 * trails and lines, and mouse callbacks. The picking tests follow a tap the whole way: injected
 * input is handled during a frame, the main camera turns the pixel into a ray, a picker or the
 * colliders choose an object, and its behaviours log the callbacks they get. The last test checks
 * how long the render pipeline settings live.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider_picking.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

using namespace engine;

namespace {

TEST(Renderer, PerInstanceMaterialLeavesTheSharedOneAlone) {
  Runtime rt;
  MaterialRef shared = MakeMaterial("Ball");
  shared->SetFloat("alphaColor", 1);
  auto& a = GameObject::Create("a").AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("b").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // Shared edits reach every holder.
  b.sharedMaterial()->SetFloat("noiseScale", 10);
  EXPECT_EQ(a.sharedMaterial()->GetFloat("noiseScale"), 10);
  // The instance is a copy from then on.
  a.material().SetFloat("alphaColor", 0.5f);
  a.material().EnableKeyword("GLOW");
  EXPECT_EQ(shared->GetFloat("alphaColor"), 1);
  EXPECT_FALSE(shared->IsKeywordEnabled("GLOW"));
  EXPECT_EQ(a.sharedMaterial()->GetFloat("alphaColor"), 0.5f);
  // Once material() has made the instance, sharedMaterial() on the same renderer returns it too,
  // so writes through either reach only this renderer.
  EXPECT_EQ(&a.material(), a.sharedMaterial().get());
  EXPECT_TRUE(a.HasInstanceMaterial());
  EXPECT_FALSE(b.HasInstanceMaterial());
  shared->renderQueue = 3001;
  EXPECT_EQ(b.sharedMaterial()->renderQueue, 3001);
  // The copy was taken before the shared queue became 3001, so it keeps the value from that
  // moment.
  EXPECT_EQ(a.material().renderQueue, -1);
  EXPECT_EQ(shared->GetFloat("missing"), 0);
  a.material().DisableKeyword("GLOW");
  EXPECT_FALSE(a.material().IsKeywordEnabled("GLOW"));
}

TEST(Renderer, SpriteBoundsFollowSizePivotAndScale) {
  Runtime rt;
  auto& sr = GameObject::Create("s").AddComponent<SpriteRenderer>();
  // 200 by 400 pixels at 100 pixels per unit make 2 by 4 units, and the x scale of 2 widens that
  // to 4 by 4. The bounds are centred on the object's position, and a flat sprite has no depth.
  sr.sprite = MakeSprite("pipe", 200, 400, 100);
  sr.transform.SetPosition({3, 1, 0});
  sr.transform.SetLocalScale({2, 1, 1});
  Bounds b = sr.bounds();
  EXPECT_EQ(b.center, Vector3(3, 1, 0));
  EXPECT_EQ(b.size(), Vector3(4, 4, 0));
  sr.SetEnabled(false);
  EXPECT_FALSE(sr.Enabled());
}

TEST(Renderer, TrailCollectsPointsWhileEmittingAndClears) {
  Runtime rt;
  auto& o = GameObject::Create("t");
  auto& trail = o.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  // Each frame moves the object a whole unit, beyond the default minVertexDistance of 0.1, so each
  // tick adds a point. The ten frames must also fit into the 0.5 second lifetime, or the earliest
  // points would have expired before the count.
  for (int i = 0; i < 10; ++i) {
    o.transform.SetPosition({static_cast<float>(i), 0, 0});
    rt.Tick();
  }
  EXPECT_EQ(trail.positionCount(), 10);
  // Expiry comes before the emitting check in LateUpdate, so points keep ageing out with emission
  // off. One second outlasts the 0.5 second lifetime.
  trail.emitting = false;
  rt.RunSeconds(1);
  EXPECT_EQ(trail.positionCount(), 0);  // old points fade out
  trail.emitting = true;
  for (int i = 0; i < 3; ++i) {
    o.transform.SetPosition({0, static_cast<float>(i), 0});
    rt.Tick();
  }
  EXPECT_EQ(trail.positionCount(), 3);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST(Renderer, LinePositions) {
  Runtime rt;
  auto& line = GameObject::Create("l").AddComponent<LineRenderer>();
  // Point 0 is never set and stays at the origin, so the bounds below run from x 0 to x 4. Had the
  // ignored write to index 5 taken effect, they would reach 9.
  line.SetPositionCount(2);
  line.SetPosition(1, {4, 0, 0});
  line.SetPosition(5, {9, 9, 9});  // out of range: ignored
  EXPECT_EQ(line.GetPosition(1), Vector3(4, 0, 0));
  EXPECT_EQ(line.bounds().size(), Vector3(4, 0, 0));
}

// Writes each mouse callback to a shared log as the object's name and the event, such as
// "left:down". The log pointer must be set before the first callback, because it is used
// unchecked.
struct Clickable : Behaviour {
  std::vector<std::string>* log;
  void OnMouseDown() override { log->push_back(Name() + ":down"); }
  void OnMouseUp() override { log->push_back(Name() + ":up"); }
  void OnMouseUpAsButton() override { log->push_back(Name() + ":button"); }
};

// Picks an object by the world x of the camera's ray at depth 10, so the test needs no physics world.
struct PickingTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> log;
  // Has to stay below rt: members are initialised in order of declaration, and this refers to a
  // system that rt provides.
  Input& in = rt.System<Input>();
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  void SetUp() override {
    auto& camObj = GameObject::Create("cam");
    camObj.tag = "MainCamera";
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographic = true;
    cam.transform.SetPosition({0, 0, -10});
    left = &GameObject::Create("left");
    right = &GameObject::Create("right");
    left->AddComponent<Clickable>().log = &log;
    right->AddComponent<Clickable>().log = &log;
    // The camera looks along z from x 0, so pixels left of the screen's centre at 540 give a
    // negative x. A tap at 100 therefore picks left and one at 1000 picks right.
    rt.System<ColliderPicking>().SetPicker([this](const Camera&, Vector2, const Ray& ray, int) -> GameObject* {
      Vector3 p = ray.GetPoint(10);
      return p.x < 0 ? left : right;
    });
  }
};

TEST_F(PickingTest, PressAndReleaseOverOneColliderIsAButton) {
  in.InjectTap({100, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"left:down", "left:up", "left:button"}));
}

TEST_F(PickingTest, ReleaseElsewhereGoesToThePressedObjectWithoutButton) {
  in.InjectPress({100, 960});
  // The release is over the right object, yet the up callback goes to the left one, which took the
  // press. The button callback needs both on the same object.
  in.InjectRelease({1000, 960});
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"left:down", "left:up"}));
}

TEST_F(PickingTest, DisabledComponentsAndThrowingHandlersAreContained) {
  struct Throws : Behaviour {
    void OnMouseDown() override { throw std::runtime_error("boom"); }
  };
  right->AddComponent<Throws>();
  // With its Clickable disabled, the object is still picked but only the throwing behaviour hears
  // of it, so the log stays empty.
  right->GetComponent<Clickable>()->SetEnabled(false);
  std::vector<std::string> errors;
  rt.log.AddSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  in.InjectTap({1000, 960});
  rt.RunFrames(2);
  EXPECT_TRUE(log.empty());
  // The exception ends as one error in the log instead of leaving RunFrames. Throws overrides only
  // the down handler, so the release adds no second error.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

#include "engine/physics2d/box_collider_2d.h"

namespace {

// No picker is set here, so the object under the tap is found through its 2D collider.
TEST(ColliderPicking2D, TapOnA2DColliderDeliversMouseDownThroughTheCamera) {
  Runtime rt;
  std::vector<std::string> log;
  auto& camObj = GameObject::Create("cam");
  camObj.tag = "MainCamera";
  auto& cam = camObj.AddComponent<Camera>();
  cam.orthographic = true;
  cam.transform.SetPosition({0, 0, -10});
  auto& target = GameObject::Create("dog");
  target.transform.SetPosition({2, 1, 0});
  target.AddComponent<BoxCollider2D>();
  target.AddComponent<Clickable>().log = &log;
  rt.Tick();
  Vector3 s = cam.WorldToScreenPoint({2.2f, 1.3f, 0});
  auto& in = rt.System<Input>();
  // Only x and y are passed on, since the z of a screen point is its depth and a tap has none.
  in.InjectTap({s.x, s.y});
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"dog:down", "dog:up", "dog:button"}));
  log.clear();
  // Off the collider: nothing; on the ignore-raycast layer: nothing.
  Vector3 off = cam.WorldToScreenPoint({3.0f, 1, 0});
  in.InjectTap({off.x, off.y});
  rt.RunFrames(2);
  // The same pixel hit the box a moment ago, so the layer alone accounts for the missing
  // callbacks.
  target.layer = 2;
  in.InjectTap({s.x, s.y});
  rt.RunFrames(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace

#include "engine/physics3d/box_collider.h"

namespace {

// Both boxes lie straight ahead of the camera, the near one at depth 10 and the far one at depth
// 15. Only the nearer may get the callbacks, although the ray meets both.
TEST(ColliderPicking3D, TheNearestColliderAlongTheScreenRayTakesThePress) {
  Runtime rt;
  std::vector<std::string> log;
  auto& camObj = GameObject::Create("cam");
  camObj.tag = "MainCamera";
  auto& cam = camObj.AddComponent<Camera>();
  cam.transform.SetPosition({0, 1, -10});
  auto& near = GameObject::Create("near");
  near.transform.SetPosition({0, 1, 0});
  near.AddComponent<BoxCollider>();
  near.AddComponent<Clickable>().log = &log;
  auto& far = GameObject::Create("far");
  far.transform.SetPosition({0, 1, 5});
  far.transform.SetLocalScale({4, 4, 1});
  far.AddComponent<BoxCollider>();
  far.AddComponent<Clickable>().log = &log;
  rt.Tick();
  auto& in = rt.System<Input>();
  Vector3 s = cam.WorldToScreenPoint({0, 1, 0});
  in.InjectTap({s.x, s.y});
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"near:down", "near:up", "near:button"}));
  log.clear();
  // Beside the near box the far one is hit.
  Vector3 side = cam.WorldToScreenPoint({1.5f, 1, 5});
  // The ray aims at x 1.5 at depth 15, so at the near box's depth of 10 it is at least 1 unit off
  // the axis (1.5 * 10 / 15) and misses that box. The far box is scaled to 4 across and is still
  // hit.
  in.InjectTap({side.x, side.y});
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"far:down", "far:up", "far:button"}));
}

}  // namespace

namespace engine {
namespace {

// Settings made under one Runtime do not carry over to the next. The inner block ends the first
// Runtime before the second begins, and graphics is null again there even though the test still
// holds its reference to the pipeline.
TEST(RenderPipelines, AreKeptPerProcess) {
  RenderPipelineRef mine = MakeRenderPipeline("GamePipeline");
  {
    Runtime rt;
    EXPECT_EQ(RenderPipelines().quality, nullptr);
    RenderPipelines().quality = mine;
    RenderPipelines().graphics = mine;
    EXPECT_EQ(RenderPipelines().quality->name, "GamePipeline");
  }
  Runtime fresh;
  EXPECT_EQ(RenderPipelines().graphics, nullptr);
}

}  // namespace
}  // namespace engine
