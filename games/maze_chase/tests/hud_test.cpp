// The HUD's rules as tables: lives icons, the opponent label's clamp, the rage timer's text and the facing code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/maze_chase/anim_move_dir.h"
#include "games/maze_chase/wux_p_enemy_ui.h"
#include "games/maze_chase/wux_p_hpui.h"
#include "games/maze_chase/wux_p_timer.h"

namespace {

TEST(HPUI, ShowsALifeIconForEverySpareLifeAndTheCurrentOne) {
  engine::Runtime rt;
  auto& lives = engine::GameObject::Create("Lives").AddComponent<WUX_P_HPUI>();
  std::vector<engine::GameObject*> icons, lost;
  for (int i = 0; i < 4; ++i) {
    icons.push_back(&engine::GameObject::Create("Life"));
    lost.push_back(&engine::GameObject::Create("LostLife"));
    // The two lists are parallel: entry i of each stands for the same life.
    lives.hpUIs.push_back(&icons.back()->transform);
    lives.disabledUIs.push_back(&lost.back()->transform);
  }
  struct Case {
    int hp;
    const char* shown;  // per icon: L life, x lost
  };
  // Icon i is a life while i <= hp. So 2 gives LLLx, 0 still shows the life being played, -1 (the
  // value once a hit finds no spare life) shows none, and 7 can light no more than the four there
  // are.
  const Case cases[] = {{3, "LLLL"}, {2, "LLLx"}, {1, "LLxx"}, {0, "Lxxx"}, {-1, "xxxx"}, {7, "LLLL"}};
  for (const Case& c : cases) {
    lives.SetHP(c.hp);
    std::string shown;
    for (int i = 0; i < 4; ++i) {
      // One of each pair is on and the other off, so the string built from the life icons alone
      // describes both lists.
      EXPECT_NE(icons[static_cast<size_t>(i)]->ActiveSelf(), lost[static_cast<size_t>(i)]->ActiveSelf()) << c.hp;
      shown += icons[static_cast<size_t>(i)]->ActiveSelf() ? 'L' : 'x';
    }
    EXPECT_EQ(shown, c.shown) << "SetHP(" << c.hp << ")";
  }
  // Starting with every life lost makes Init's effect visible. Afterwards a life and its lost twin
  // are both on, until a SetHP settles the pair again.
  lives.SetHP(-1);
  lives.Init();  // every life icon back, the lost ones left as they are
  EXPECT_TRUE(icons[0]->ActiveSelf() && icons[3]->ActiveSelf());
  EXPECT_TRUE(lost[3]->ActiveSelf());
}

TEST(EnemyUI, ShowsTheOpponentWithinTheTarget) {
  struct Case {
    int score, target, shown;
  };
  // The score is held between 0 and the target, and 0 wins when the two bounds cross: 30 against
  // -1 gives 0, not -1.
  const Case cases[] = {
      {40, 150, 40}, {400, 150, 150}, {150, 150, 150}, {-5, 150, 0}, {0, 0, 0},
      {30, 0, 0},     // training: no target has come
      {30, -1, 0},    // a target the host got wrong never shows a negative score
      {2147483647, 2147483647, 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(WUX_P_EnemyUI::Shown(c.score, c.target), c.shown) << c.score << "/" << c.target;
}

TEST(Timer, CountsTheSecondsLeftRoundedUpAndEmptiesTheBar) {
  engine::Runtime rt;
  engine::GameObject& obj = engine::GameObject::Create("RageTimer");
  auto& timer = obj.AddComponent<WUX_P_Timer>();
  auto& bar = engine::RectOf(engine::GameObject::Create("Bar"));
  // The size has to be set before Init, which takes the bar's width as maxW, the width at fill 1.
  bar.sizeDelta = {600, 30};
  timer.fillBar = &bar;
  timer.text = &engine::GameObject::Create("Text").AddComponent<engine::Text>();
  timer.Init();
  EXPECT_FLOAT_EQ(timer.maxW, 600);
  struct Case {
    float fill, left;
    const char* text;
    float width;
  };
  // Fill and seconds are independent inputs: 0.9 of 600 is 540 pixels, while 5.2 s rounds up to 6
  // and 0.01 s still reads 1. 65 s splits into 1 minute and 5 seconds, and a slightly negative
  // rest reads 0.
  const Case cases[] = {
      {1, 6, "0.00:6.00", 600}, {0.9f, 5.2f, "0.00:6.00", 540}, {0.5f, 0.01f, "0.00:1.00", 300},
      {0, 0, "0.00:0.00", 0},   {0, -0.2f, "0.00:0.00", 0},     {1, 65, "1.00:5.00", 600},
  };
  for (const Case& c : cases) {
    timer.SetFill(c.fill, c.left);
    EXPECT_EQ(timer.text->text(), c.text) << c.left;
    EXPECT_FLOAT_EQ(bar.sizeDelta.x, c.width) << c.fill;
    EXPECT_FLOAT_EQ(bar.sizeDelta.y, 30);
  }
}

TEST(Timer, RunsItsFillOverTheDurationInScaledTimeThenCallsBack) {
  engine::Runtime rt;
  auto& timer = engine::GameObject::Create("RageTimer").AddComponent<WUX_P_Timer>();
  auto& bar = engine::RectOf(engine::GameObject::Create("Bar"));
  bar.sizeDelta = {600, 30};
  timer.fillBar = &bar;
  timer.text = &engine::GameObject::Create("Text").AddComponent<engine::Text>();
  timer.Init();
  rt.Tick();
  int calls = 0;
  timer.SetupTimer(6, [&] { ++calls; });
  EXPECT_EQ(timer.text->text(), "0.00:6.00");
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, 600);
  rt.RunSeconds(3.5);
  // 2.5 of 6 s are left: the text rounds up to 3 and the bar is 2.5 / 6 * 600 = 250 pixels wide.
  // It shrinks 100 pixels a second, so the tolerance of 6 allows 0.06 s of frame stepping.
  EXPECT_EQ(timer.text->text(), "0.00:3.00");
  EXPECT_NEAR(bar.sizeDelta.x, 250, 6);
  rt.time.SetTimeScale(0);  // frozen: nothing moves
  rt.RunSeconds(5);
  EXPECT_EQ(timer.text->text(), "0.00:3.00");
  rt.time.SetTimeScale(1);
  timer.SetupTimer(6, [&] { ++calls; });  // a second rage restarts the fill at full
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, 600);
  rt.RunSeconds(6.1);
  // The first run had 2.5 s left when it was replaced; had its callback survived, it would have
  // fired within these 6.1 s too and made the count 2.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, 0);
}

TEST(DirectionCode, FacesTheDominantAxis) {
  struct Case {
    engine::Vector3 v;
    AnimMoveDir dir;
  };
  // Up and Down need |y| strictly greater than |x|; otherwise the sign of x decides, with zero
  // counting as Left. There is no dead zone: a y of -0.0001 alone already faces Down.
  const Case cases[] = {
      {{0, 1, 0}, AnimMoveDir::Up},      {{0.2f, -0.9f, 0}, AnimMoveDir::Down}, {{-1, 0.3f, 0}, AnimMoveDir::Left},
      {{1, -0.5f, 0}, AnimMoveDir::Right}, {{0.5f, 0.5f, 0}, AnimMoveDir::Right},  // a tie is horizontal
      {{-0.5f, 0.5f, 0}, AnimMoveDir::Left}, {{0, 0, 0}, AnimMoveDir::Left},       // still: Left
      {{0, -0.0001f, 0}, AnimMoveDir::Down},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DirectionCode(c.v), c.dir) << c.v.x << "," << c.v.y;
}

}  // namespace
