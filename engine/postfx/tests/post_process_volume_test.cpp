/*
 * Checks that a volume's reported aberration follows its weight and switches, and that a tween can
 * drive the setting behind it. Each test sets up its own Runtime before it creates objects.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/postfx/post_process_volume.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

TEST(PostProcessVolumeTest, ChromaticAberrationWeightFollowsWeightAndSwitches) {
  Runtime rt;
  auto& obj = GameObject::Create("volume");
  auto& volume = obj.AddComponent<PostProcessVolume>();
  EXPECT_EQ(volume.ChromaticAberrationWeight(), 0);  // no such effect
  ChromaticAberration* ca = nullptr;
  EXPECT_FALSE(volume.profile->TryGetSettings(ca));
  auto& settings = volume.profile->AddSettings<ChromaticAberration>();
  EXPECT_EQ(&volume.profile->AddSettings<ChromaticAberration>(), &settings);  // one of each kind
  settings.intensity = 0.8f;
  volume.weight = 0.5f;
  // 0.8 intensity times 0.5 weight.
  EXPECT_FLOAT_EQ(volume.ChromaticAberrationWeight(), 0.4f);
  settings.enabled = false;
  EXPECT_EQ(volume.ChromaticAberrationWeight(), 0);
  settings.enabled = true;
  // The effect is switched back on first, so the zero below can come only from the disabled
  // component.
  volume.SetEnabled(false);
  EXPECT_EQ(volume.ChromaticAberrationWeight(), 0);
}

TEST(PostProcessVolumeTest, IntensityPulsesBackWithACurveShapedTween) {
  Runtime rt;
  auto& obj = GameObject::Create("volume");
  auto& volume = obj.AddComponent<PostProcessVolume>();
  auto& ca = volume.profile->AddSettings<ChromaticAberration>();
  ca.intensity = 0.1f;
  ChromaticAberration* p = &ca;
  // The end value equals the current one, so From is what makes it move: 0.9 down to 0.1. The ease
  // is symmetric, so half the time gives 0.9 - 0.8 * 0.5 = 0.5.
  Tweens::To([p] { return p->intensity.value; }, [p](float v) { p->intensity = v; }, 0.1f, 1)
      .From(0.9f)
      .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1))
      .SetTarget(volume);
  rt.RunSeconds(0.5);
  EXPECT_NEAR(ca.intensity.value, 0.5f, 1e-3);
  rt.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(ca.intensity.value, 0.1f);
}

}  // namespace
