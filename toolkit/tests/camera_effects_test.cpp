/*
 * Tests the camera and sprite effects, each in a runtime of its own that is advanced by ticks or
 * seconds. Most tests set a starting state, let the effect run, and check that it ends where it
 * should. The timing checks count on 60 frames per second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/auto_destroy.h"
#include "toolkit/camera_resolution.h"
#include "toolkit/camera_shake.h"
#include "toolkit/camera_shaker.h"
#include "toolkit/chromatic_aberration_controller.h"
#include "toolkit/random_sprite.h"
#include "toolkit/sprite_moving_alpha_by_time.h"
#include "toolkit/tests/log_capture.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {
// A screen size in pixels and the camera rectangle expected for it, in fractions of the screen.
struct ResolutionCase {
  int width, height;
  Rect expected;
};
}  // namespace

class CameraResolutionCases : public testing::TestWithParam<ResolutionCase> {};

TEST_P(CameraResolutionCases, LetterboxesToTheTargetAspect) {
  const auto& c = GetParam();
  Runtime rt(RuntimeConfig{.screenWidth = c.width, .screenHeight = c.height});
  auto& obj = GameObject::Create("cam");
  auto& cam = obj.AddComponent<Camera>();
  obj.AddComponent<CameraResolution>().targetaspect = 9.0f / 16.0f;
  rt.Tick();
  EXPECT_NEAR(cam.rect.x, c.expected.x, 1e-4);
  EXPECT_NEAR(cam.rect.y, c.expected.y, 1e-4);
  EXPECT_NEAR(cam.rect.width, c.expected.width, 1e-4);
  EXPECT_NEAR(cam.rect.height, c.expected.height, 1e-4);
}

// The target aspect is 0.5625. A 1080 by 2400 screen has 0.45, so the height shrinks to 0.45 /
// 0.5625 = 0.8 with a bar of 0.1 at each end. A 1200 by 1600 screen has 0.75, so the width shrinks
// to 0.75 with bars of 0.125. The middle case matches exactly and fills the screen.
INSTANTIATE_TEST_SUITE_P(Table, CameraResolutionCases,
                         testing::Values(ResolutionCase{1080, 2400, {0, 0.1f, 1, 0.8f}},
                                         ResolutionCase{1440, 2560, {0, 0, 1, 1}},
                                         // Wider than the target: bars left and right.
                                         ResolutionCase{1200, 1600, {0.125f, 0, 0.75f, 1}}));

TEST(CameraShake, JittersForItsDurationThenSitsAtTheOriginalPosition) {
  Runtime rt;
  auto& obj = GameObject::Create("cam");
  obj.transform.SetLocalPosition({1, 2, -10});
  auto& shake = obj.AddComponent<CameraShake>();
  shake.shakeDuration = 0.5f;
  rt.Tick();
  EXPECT_NE(obj.transform.LocalPosition(), Vector3(1, 2, -10));
  // The offset is measured from the original position and may not exceed 0.7; the small addition
  // allows for rounding.
  EXPECT_LE((obj.transform.LocalPosition() - Vector3(1, 2, -10)).magnitude(), 0.7f + 1e-4f);
  rt.RunSeconds(0.5);
  EXPECT_EQ(obj.transform.LocalPosition(), Vector3(1, 2, -10));
  EXPECT_FLOAT_EQ(shake.shakeDuration, 0);
}

namespace {
// The runtime is declared first because members are built in order and the objects need it. The
// camera gets a position and rotation other than zero, so a shake that returned to the origin
// would be noticed.
struct ShakerRig {
  Runtime rt;
  GameObject& obj = GameObject::Create("Main Camera");
  Camera& cam = obj.AddComponent<Camera>();
  CameraShaker& shaker = obj.AddComponent<CameraShaker>();
  ShakerRig() {
    obj.transform.SetPosition({3, 4, -10});
    obj.transform.SetEulerAngles({10, 20, 0});
    rt.Tick();
  }
};

CameraShakePresetPtr Preset(float duration, bool delta) {
  auto p = std::make_shared<CameraShakePreset>();
  p->duration = duration;
  p->amount = {1, 1, 5};
  p->deltaMovement = delta;
  return p;
}
}  // namespace

TEST(CameraShaker, ShakeLastsItsDurationAndLeavesTheCameraWhereItWas) {
  ShakerRig rig;
  const Vector3 start = rig.obj.transform.Position();
  // Goes through the static request, while the later tests call the shaker directly.
  CS::Shake(Preset(0.5f, true));
  rig.rt.Tick();
  rig.rt.Tick();
  EXPECT_GT((rig.obj.transform.Position() - start).magnitude(), 1e-4f);
  EXPECT_NE(rig.cam.fieldOfView, 60.0f);
  // With the two ticks this makes 29 frames, about 0.48 of the 0.5 seconds, so the shake is still
  // running; the next three frames carry it past the end.
  rig.rt.RunSeconds(0.45);
  EXPECT_GT(rig.shaker.time, 0);
  rig.rt.RunSeconds(0.05);
  EXPECT_LE(rig.shaker.time, 0);
  EXPECT_LT((rig.obj.transform.Position() - start).magnitude(), 1e-4f);
  EXPECT_NEAR(rig.cam.fieldOfView, 60, 1e-4);
}

TEST(CameraShaker, ANewRequestReplacesARunningShakeWithoutDrift) {
  ShakerRig rig;
  const Vector3 start = rig.obj.transform.Position();
  rig.shaker.Shake(Preset(1, true));
  rig.rt.RunSeconds(0.3);
  // Arrives while the camera is displaced. If the shaker took that pose for the resting one, the
  // final checks would find an offset left over.
  rig.shaker.Shake(Preset(0.2f, true));
  EXPECT_FLOAT_EQ(rig.shaker.time, 0.2f);
  rig.rt.RunSeconds(0.3);
  EXPECT_LT((rig.obj.transform.Position() - start).magnitude(), 1e-4f);
  EXPECT_NEAR(rig.cam.fieldOfView, 60, 1e-4);
}

// Each run builds a new rig, so the exact match after seven frames shows that the pattern depends
// on nothing left from an earlier run.
TEST(CameraShaker, SamePresetReplaysTheSamePattern) {
  auto run = [] {
    ShakerRig rig;
    rig.shaker.Shake(Preset(1, true));
    rig.rt.RunFrames(7);
    return rig.obj.transform.Position();
  };
  EXPECT_EQ(run(), run());
}

TEST(ChromaticAberrationController, PulseRisesToTheStrengthAndReturnsToRest) {
  Runtime rt;
  auto& obj = GameObject::Create("volume");
  auto& volume = obj.AddComponent<PostProcessVolume>();
  // The resting value is not zero, so returning to rest differs from simply switching off.
  volume.profile->AddSettings<ChromaticAberration>().intensity = 0.1f;
  auto& controller = obj.AddComponent<ChromaticAberrationController>();
  controller.Validate();
  rt.Tick();
  auto preset = std::make_shared<ChromaticAberrationPreset>();
  preset->strenght = 1;
  preset->duration = 0.5f;
  preset->curve = AnimationCurve::Linear(0, 0, 1, 1);
  controller.Play(preset);
  rt.Tick();
  EXPECT_GT(controller.Setting()->intensity.value, 0.8f);
  rt.RunSeconds(0.2);
  // If this call took the raised intensity as the rest value, the effect would not come back to
  // 0.1.
  controller.Play(preset);  // a second pulse mid-way keeps the rest value
  rt.RunSeconds(0.6);
  EXPECT_NEAR(controller.Setting()->intensity.value, 0.1f, 1e-4);
  // A null preset must be accepted; nothing is checked after it.
  controller.Play(nullptr);
}

TEST(SpriteMovingAlphaByTime, LoopsTheAlphaAlongTheCurve) {
  Runtime rt;
  auto& obj = GameObject::Create("sprite");
  auto& sprite = obj.AddComponent<SpriteRenderer>();
  auto& anim = obj.AddComponent<SpriteMovingAlphaByTime>();
  anim.mSpriteRenderer = sprite;
  anim.animCurve = AnimationCurve::Linear(0, 0, 2, 1);
  anim.isActive = true;
  rt.RunSeconds(1);
  EXPECT_FLOAT_EQ(anim.maxTime, 2);
  // One second along a two-second rise gives 0.5; the tolerance covers a frame or two, each worth
  // about 0.008.
  EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
  // 2.5 seconds in all wraps to about 0.5, an alpha near 0.25; without the wrap it would be at the
  // top of the curve.
  rt.RunSeconds(1.5);
  EXPECT_LT(sprite.color.a, 0.3f) << "wrapped back to the start";
}

TEST(SpriteMovingAlphaByTime, EmptyCurveLogsOnceAndAnimatesNothing) {
  Runtime rt;
  LogCapture log(rt);
  auto& obj = GameObject::Create("sprite");
  auto& sprite = obj.AddComponent<SpriteRenderer>();
  auto& anim = obj.AddComponent<SpriteMovingAlphaByTime>();
  anim.mSpriteRenderer = sprite;
  anim.isActive = true;
  // Ten frames with one log line show that the error comes from starting, not from each update.
  rt.RunFrames(10);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "No Animation Curve"));
  EXPECT_FALSE(anim.isActive);
  EXPECT_FLOAT_EQ(sprite.color.a, 1);
}

TEST(RandomSprite, OnePictureIsAlwaysThatPicture) {
  Runtime rt;
  auto& obj = GameObject::Create("image");
  auto& image = obj.AddComponent<Image>();
  auto& random = obj.AddComponent<RandomSprite>();
  SpriteRef picture = MakeSprite("bg");
  // With a single entry the random choice has one outcome.
  random.listTextures = {picture};
  random.mImage = image;
  rt.Tick();
  EXPECT_EQ(image.sprite, picture);
}

TEST(AutoDestroy, DestroysItsObjectAfterTheDelay) {
  Runtime rt;
  auto& obj = GameObject::Create("fx");
  // Inactive while the component is added, so the delay is set before it wakes.
  obj.SetActive(false);
  obj.AddComponent<AutoDestroy>().delayInSeconds = 0.5f;
  obj.SetActive(true);
  Ref<GameObject> ref = obj;
  // The object must survive 0.45 seconds and be gone by 0.55, on either side of the 0.5 delay.
  rt.RunSeconds(0.45);
  EXPECT_TRUE(ref);
  rt.RunSeconds(0.1);
  EXPECT_FALSE(ref);
}
