/*
 * Plays UI, sprite and material tweens in a Runtime for simulated seconds and checks the values
 * they drive. Each test makes its own Runtime before any object or tween, and the tweens advance
 * only when that Runtime is run.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/tween/render_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

TEST(TweenAdapterTest, UiFadesAndFillsReachTheirEnds) {
  Runtime rt;
  auto& panel = GameObject::Create("panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& image = GameObject::Create("bar").AddComponent<Image>();
  auto& label = GameObject::Create("label").AddComponent<Text>();
  label.color = Color(0.2f, 0.4f, 0.6f, 1);
  Tweens::Fade(group, 0, 1).SetEase(Ease::Linear);
  Tweens::FillAmount(image, 0.25f, 1).SetEase(Ease::Linear);
  Tweens::Fade(label, 0.5f, 1).SetEase(Ease::Linear);
  rt.RunSeconds(0.5);
  // Half of a linear fade from 1 to 0 is 0.5, and the fill going from 1 to 0.25 stands at 1 -
  // 0.375 = 0.625.
  EXPECT_NEAR(group.alpha, 0.5f, 1e-3);
  EXPECT_NEAR(image.fillAmount(), 0.625f, 1e-3);
  rt.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(group.alpha, 0);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
  // The unchanged red, green and blue show that the fade touches alpha alone.
  EXPECT_EQ(label.color, Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST(TweenAdapterTest, FadesStopWithTheirElementAndAreKilledByIt) {
  Runtime rt;
  auto& panel = GameObject::Create("panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  int completes = 0;
  Tweens::Fade(group, 0, 1).OnComplete([&] { ++completes; });
  EXPECT_TRUE(Tweens::IsTweening(group));
  Destroy(group);
  // Runs past the one-second fade, so a tween that outlived its element would have completed and
  // been counted.
  rt.RunSeconds(1.5);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenAdapterTest, SpriteAndMaterialFades) {
  Runtime rt;
  auto& obj = GameObject::Create("pipe");
  auto& sprite = obj.AddComponent<SpriteRenderer>();
  MaterialRef shared = MakeMaterial();
  shared->SetColor("mainColor", Color::red());
  sprite.SetSharedMaterial(shared);
  // These keep the default ease, which is why values are compared only at the end of the run.
  Tweens::Fade(sprite, 0, 1);
  Tweens::Fade(shared, 0.5f, 1, "mainColor");
  Tweens::FloatTo(shared, "alpha", 2, 1);
  rt.RunSeconds(1);
  EXPECT_FLOAT_EQ(sprite.color.a, 0);
  EXPECT_EQ(shared->GetColor("mainColor"), Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(shared->GetFloat("alpha"), 2);
  // Comes after the shared material's checks because it gives the sprite a material of its own.
  Tweens::FadeMaterial(sprite, 0.25f, 0.5f);
  rt.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(sprite.material().color().a, 0.25f);
  EXPECT_TRUE(sprite.HasInstanceMaterial());
}

}  // namespace
