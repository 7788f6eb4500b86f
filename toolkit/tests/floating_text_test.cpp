/*
 * Builds small object trees with a canvas group and a label, runs simulated time, and reads
 * position, scale, alpha and activity along the way. A DamageText ends by destroying its object,
 * while a PopUpTextUI goes back to its pool and is deactivated, so the two are watched
 * differently: the first through Ref handles, the second through a plain pointer. Tests that show
 * a hand-built DamageText call Validate first.
 */
#include <gtest/gtest.h>

#include "toolkit/base_canvas_group.h"
#include "toolkit/damage_text.h"
#include "toolkit/damage_text_prefab.h"
#include "toolkit/pool_manager.h"
#include "toolkit/pop_up_text_ui.h"
#include "toolkit/tests/log_capture.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {
// A text template: the canvas group on the root, the label on a child.
template <class T>
T& MakeText(const char* name = "DamageText") {
  auto& root = GameObject::Create(name);
  root.AddComponent<CanvasGroup>();
  auto& label = GameObject::Create("label");
  label.transform.SetParent(&root.transform);
  label.AddComponent<Text>();
  return root.AddComponent<T>();
}

// Gives -1 once the group is destroyed, which no fade between 0 and 1 produces, so a check that
// comes too late fails instead of reading a dead object.
float Alpha(const Ref<CanvasGroup>& g) { return g ? g->alpha : -1; }
}  // namespace

TEST(DamageText, DefaultsShowHalfASecondThenFadeRiseAndGo) {
  Runtime rt;
  LogCapture log(rt);
  auto& text = MakeText<DamageText>();
  text.Validate();
  ASSERT_TRUE(text.canvasGroup);
  ASSERT_TRUE(text.popUpText);
  // The object goes away during the test; a Ref turns false at that point, which is what the last
  // checks ask for.
  Ref<GameObject> obj = &text.gameObject;
  Ref<CanvasGroup> group = text.canvasGroup;
  text.transform.SetPosition({2, 3, 0});
  text.ShowText("+10");
  EXPECT_EQ(text.popUpText->text(), "+10");
  EXPECT_FLOAT_EQ(text.Duration(), 1.0f);

  rt.RunSeconds(0.5);
  EXPECT_FLOAT_EQ(Alpha(group), 1) << "fully visible for the fade delay";
  EXPECT_NEAR(obj->transform.Position().y, 4, 1e-3) << "risen by the move offset";
  // The fade begins at 0.5 s and takes another 0.5 s, so 0.75 s is halfway through it and alpha
  // must lie strictly between 0 and 1.
  rt.RunSeconds(0.25);
  EXPECT_GT(Alpha(group), 0);
  EXPECT_LT(Alpha(group), 1);
  rt.RunSeconds(0.3);
  EXPECT_FALSE(obj) << "destroyed once the fade completes";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(DamageText, EndsShrunkToNineTenthsOfItsScale) {
  Runtime rt;
  auto& text = MakeText<DamageText>();
  text.Validate();
  text.fadeDelay = 5;  // keep it alive past the scale tween
  // A start scale other than 1 shows that the shrink is relative: 2 * 0.9 = 1.8, where an absolute
  // target would end at 0.9.
  text.transform.SetLocalScale({2, 2, 2});
  text.ShowText("x");
  rt.RunSeconds(1);
  EXPECT_NEAR(text.transform.LocalScale().x, 1.8f, 1e-3);
}

TEST(DamageText, DestroyedEarlyStopsEveryTweenQuietly) {
  Runtime rt;
  LogCapture log(rt);
  auto& text = MakeText<DamageText>();
  text.Validate();
  text.ShowText("-3");
  rt.RunSeconds(0.2);
  // At 0.2 s the tweens are still under way. The 1.5 s that follow run past the normal 1 s
  // duration, so a tween left behind would have had time to touch the destroyed object.
  Destroy(text.gameObject);
  rt.RunSeconds(1.5);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(DamageText, DurationIsTheLongestPart) {
  Runtime rt;
  auto& text = MakeText<DamageText>();
  text.moveTime = 2;
  EXPECT_FLOAT_EQ(text.Duration(), 2);
  text.moveTime = 0.5f;
  // The fade part ends at its delay plus its own time, 3 + 0.5 = 3.5, which now outlasts the 0.5 s
  // move.
  text.fadeDelay = 3;
  EXPECT_FLOAT_EQ(text.Duration(), 3.5f);
}

TEST(PopUpTextUI, RisesFadesAndIsBackInItsPoolAfterOneSecond) {
  Runtime rt;
  LogCapture log(rt);
  Prefab prefab = MakePrefab("ScoreText", [](GameObject& root) {
    root.AddComponent<CanvasGroup>();
    // Created in the root's scene, so that parent and child share one scene wherever the template
    // is built.
    auto& label = GameObject::Create(root.GetScene(), "label");
    label.transform.SetParent(&root.transform);
    label.AddComponent<Text>();
    root.AddComponent<PopUpTextUI>();
  });
  PoolManager& pools = *PoolManager::Instance();
  // With a single copy in the pool, the second ReuseObject below can only succeed if the first use
  // was returned.
  pools.CreatePool(prefab, 1);
  auto* text = pools.ReuseObject<PopUpTextUI>(prefab, {0, 0, 0}, Quaternion::identity());
  ASSERT_NE(text, nullptr);
  text->ShowText("+1");
  rt.RunSeconds(0.5);
  EXPECT_NEAR(text->transform.Position().y, 1, 1e-3);
  EXPECT_FLOAT_EQ(text->canvasGroup->alpha, 1);
  EXPECT_TRUE(text->gameObject.ActiveSelf());
  rt.RunSeconds(0.55);
  EXPECT_FALSE(text->gameObject.ActiveSelf());
  EXPECT_EQ(pools.Available(prefab), 1);
  // Reused, it is fully visible again.
  ASSERT_EQ(pools.ReuseObject<PopUpTextUI>(prefab, {0, 0, 0}, Quaternion::identity()), text);
  // The last use faded this copy out, so a full alpha before ShowText is called shows that reuse
  // itself resets it.
  EXPECT_FLOAT_EQ(text->canvasGroup->alpha, 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST(BaseCanvasGroup, FadesAndInstantSettingsWinOverARunningFade) {
  Runtime rt;
  auto& panel = GameObject::Create("panel");
  auto& child = GameObject::Create("group");
  child.transform.SetParent(&panel.transform);
  child.AddComponent<CanvasGroup>().alpha = 0;
  auto& base = panel.AddComponent<BaseCanvasGroup>();
  base.Validate();
  base.fadeTime = 0.5f;
  base.Show();
  rt.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(base.canvasGroup->alpha, 1);
  base.Hide();
  // Hide is 0.1 s into its 0.5 s fade when ShowInstant cuts in. The next 0.6 s would let a
  // surviving fade reach 0, so an alpha of 1 shows that it was stopped.
  rt.RunSeconds(0.1);
  base.ShowInstant();
  rt.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(base.canvasGroup->alpha, 1);
  base.HideInstant();
  EXPECT_FLOAT_EQ(base.canvasGroup->alpha, 0);
}

TEST(DamageTextPrefab, CopiesFindTheirLabelAtItsOffsetAndShowTheirText) {
  Runtime rt;
  const Prefab prefab = DamageTextPrefab("Combo", {0, -0.5f, 0});
  auto* text = InstantiateAs<DamageText>(prefab, {1, 2, 0}, Quaternion::identity());
  ASSERT_NE(text, nullptr);
  // No Validate call is made here: the copy has to have its label and group references by the end
  // of its first frame.
  rt.Tick();
  ASSERT_TRUE(text->popUpText);
  ASSERT_TRUE(text->canvasGroup);
  EXPECT_FALSE(text->canvasGroup->blocksRaycasts);
  EXPECT_FALSE(text->popUpText->raycastTarget);
  // The label sits at its offset from the root: 2 - 0.5 = 1.5.
  EXPECT_NEAR(text->popUpText->transform.Position().y, 1.5f, 1e-4);
  text->ShowText("x2");
  EXPECT_EQ(text->popUpText->text(), "x2");
}
