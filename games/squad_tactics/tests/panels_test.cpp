// The turn panels: the timer bar and text, and the bottom panel's two layouts.
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "games/squad_tactics/tests/squad_tactics_match.h"
#include "games/squad_tactics/wux_bottom_panel.h"
#include "games/squad_tactics/wux_top_panel.h"

namespace {
namespace v = squad_scene;
namespace n = squad_names;

class Panels : public SquadScene {
 public:
  WUX_TopPanel& Top() { return *Game().MainUI()->GameUI()->TopPanel(); }
  WUX_BottomPanel& Bottom() { return *Game().MainUI()->GameUI()->BottomPanel(); }
  // Reads the width as laid out, so the checks see what the screen shows and not the value that
  // was passed in.
  float BarWidth() { return engine::RectOf(*engine::GameObject::Find(n::kTimerBar)).rect().width; }
};

TEST_F(Panels, TheTimerShowsThePartLeftAndTheWholeSecondsLeft) {
  // At start-up: 5 of 30 seconds.
  EXPECT_NEAR(BarWidth(), v::kTimerBarWidth * 5 / 30, 1e-3f);
  EXPECT_EQ(Text(n::kTimerText).text(), "00 : 05");
  // The bar takes left / max, held between 0 and 1. The text rounds left to whole seconds, a half
  // going to the even neighbour, so 0.5 gives 0 and 2.5 gives 2. It then splits off the minutes:
  // 754 is 12 x 60 + 34.
  struct Case {
    float left, max, fraction;
    const char* text;
  } cases[] = {
      {45, 30, 1, "00 : 45"},       // more than max: a full bar
      {89.5f, 0, 0, "01 : 30"},     // max 0: an empty bar; 89.5 rounds to the even 90
      {15, 30, 0.5f, "00 : 15"},
      {0.5f, 30, 0.5f / 30, "00 : 00"},
      {2.5f, 30, 2.5f / 30, "00 : 02"},
      {-3, 30, 0, "00 : -03"},      // time past its end: an empty bar
      {754, 900, 754.0f / 900, "12 : 34"},
  };
  for (const auto& c : cases) {
    Top().SetTimerValue(c.left, c.max);
    EXPECT_NEAR(BarWidth(), c.fraction * v::kTimerBarWidth, 1e-3f) << c.left << " / " << c.max;
    EXPECT_EQ(Text(n::kTimerText).text(), c.text) << c.left << " / " << c.max;
  }
  // The bar keeps its height.
  EXPECT_EQ(engine::RectOf(*engine::GameObject::Find(n::kTimerBar)).rect().height, 30);
}

TEST_F(Panels, StartUpLaysOutEndTurnWithTheSideButtonsAway) {
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(ScreenOf(n::kEndTurnButton), ScreenOf(n::kEndTurnPosition));
  // The side buttons are put away by scaling them to zero and making them not interactable. The
  // objects stay active, so they can still be looked up by name.
  EXPECT_EQ(engine::GameObject::Find(n::kMoveButton)->transform.LocalScale(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(engine::GameObject::Find(n::kMoveButton)->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(engine::GameObject::Find(n::kAttackButton)->GetComponent<engine::Button>()->interactable);
  // Taps where the side buttons would be do nothing.
  TapButton(n::kMoveButton);
  TapButton(n::kAttackButton);
  EXPECT_EQ(Label(), "End turn");
}

TEST_F(Panels, CancelTweensTheLayoutAndASecondCancelStartsNothing) {
  // The first argument picks the layout, true for End turn and false for Cancel.
  Bottom().SetupEndTurnButtonState(false, false);
  EXPECT_EQ(Label(), "Cancel");
  // The label and the buttons' interactable state change at once, while position and scale follow
  // through the tween.
  EXPECT_TRUE(Bottom().moveButton->interactable);
  EXPECT_TRUE(Bottom().tweenSeqence.IsActive());
  // Half a second is enough for the tween to end. Before that the button would be somewhere
  // between its two markers and the exact comparisons would not hold.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(ScreenOf(n::kEndTurnButton), ScreenOf(n::kCancelPosition));
  EXPECT_EQ(engine::GameObject::Find(n::kAttackButton)->transform.LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(Bottom().tweenSeqence.IsActive());

  // The count covers all tweens that are running, not just this panel's, so it is compared with
  // its value before the calls and not with zero.
  const int running = engine::Tweens::ActiveCount();
  Bottom().SetupEndTurnButtonState(false, false);
  // The panel is already in the Cancel layout, so the request changes nothing, whatever the second
  // argument is.
  Bottom().SetupEndTurnButtonState(false, true);
  EXPECT_EQ(engine::Tweens::ActiveCount(), running);
  EXPECT_FALSE(Bottom().tweenSeqence.IsActive());

  // Going back to End turn is a real change of layout, so it tweens again and shrinks the side
  // buttons to zero.
  Bottom().SetupEndTurnButtonState(true, false);
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(ScreenOf(n::kEndTurnButton), ScreenOf(n::kEndTurnPosition));
  EXPECT_EQ(engine::GameObject::Find(n::kMoveButton)->transform.LocalScale(), (engine::Vector3{0, 0, 0}));
}

TEST_F(Panels, TheMainButtonRaisesEndTurnOrCancelByItsLabel) {
  // The counters are added next to the listeners the game already has, so each tap also runs the
  // game's own reaction.
  int endTurns = 0, cancels = 0, moves = 0, attacks = 0, surrenders = 0;
  Bottom().OnEndTurnAction.Add([&] { ++endTurns; });
  Bottom().OnCancelAction.Add([&] { ++cancels; });
  Bottom().OnMoveAction.Add([&] { ++moves; });
  Bottom().OnAttackAction.Add([&] { ++attacks; });
  Top().OnTrySurPressed.Add([&] { ++surrenders; });
  // The scene starts in the End turn layout, so this first tap counts as an end of turn. The later
  // tap on the same button, with the label on Cancel, counts as a cancel.
  TapButton(n::kEndTurnButton);
  // The Cancel layout, as a selection gives it.
  Bottom().SetupEndTurnButtonState(false, true);
  // The side buttons are tapped before Cancel, because Cancel brings back the End turn layout, in
  // which they take no taps.
  TapButton(n::kMoveButton);
  TapButton(n::kAttackButton);
  TapButton(n::kEndTurnButton);
  TapButton(n::kSurrenderButton);
  EXPECT_EQ(endTurns, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(surrenders, 1);
  // Nothing else listens to surrender.
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST(BottomPanel, ALabelThatAlreadyReadsEndTurnKeepsTheButtonsWhereTheSceneHasThem) {
  // This test has no fixture, so it needs its own runtime, alive before the first object is
  // created.
  engine::Runtime rt;
  auto button = [](const char* name, engine::Vector3 at) -> engine::Button& {
    engine::GameObject& obj = engine::GameObject::Create(name);
    obj.transform.SetPosition(at);
    return obj.AddComponent<engine::Button>();
  };
  auto& panel = engine::GameObject::Create("Panel").AddComponent<WUX_BottomPanel>();
  panel.endTurnButton = &button("Main", {100, 100, 0});
  panel.moveButton = &button("Move", {300, 100, 0});
  panel.attackButton = &button("Attack", {500, 100, 0});
  // The two markers are left at their default position, away from the main button at (100, 100),
  // so a move to either of them would show.
  panel.endTurnPosition = &engine::GameObject::Create("EndAt").transform;
  panel.cancelPosition = &engine::GameObject::Create("CancelAt").transform;
  panel.endTurnText = &engine::GameObject::Create("Label").AddComponent<engine::Text>();
  // The panel tells its current layout by this label. As it reads End turn before Init asks for
  // that layout, Init finds nothing to change: the main button stays put and the side buttons keep
  // their scale and stay interactable.
  panel.endTurnText->SetText("End turn");
  panel.Init();
  EXPECT_EQ(panel.endTurnButton->transform.Position(), (engine::Vector3{100, 100, 0}));
  EXPECT_EQ(panel.moveButton->transform.LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(panel.moveButton->interactable);
}

}  // namespace
