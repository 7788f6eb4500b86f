// The squad shop through taps on its cards and its chosen slots' close buttons.
#include <numeric>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "games/squad_tactics/tests/squad_tactics_match.h"
#include "games/squad_tactics/wux_squad_choose_ui.h"

namespace {
namespace v = squad_scene;
namespace n = squad_names;
using T = WUX_UnitType;

class Shop : public SquadScene {
 public:
  WUX_UnitSpawner& Spawner() { return *Game().Spawner(); }
  WUX_SquadChooseUI& Screen() { return *Game().MainUI()->SquadChooseUI(); }
  // Cards are numbered by their kind's place in kKinds. A kind that is not listed gives -1, for
  // which there is no card.
  int KindIndex(T type) {
    for (size_t i = 0; i < v::kKinds.size(); ++i)
      if (v::kKinds[i].type == type) return static_cast<int>(i);
    return -1;
  }
  void Buy(T type) { TapButton((n::kCardPrefix + std::to_string(KindIndex(type))).c_str(), 0.1); }
  // Looks the slot up by name below the row, which also finds slots that are inactive. The name is
  // needed because a slot's place in the row changes when it is taken, so a child index would not
  // do.
  engine::GameObject& Slot(int slot) {
    return engine::GameObject::Find(n::kChosenRow)->transform.Find(n::kChosenPrefix + std::to_string(slot))->gameObject;
  }
  // Taps the close button where it stands now. The slot has to be in use, since the button of an
  // unused one is hidden.
  void Refund(int slot) {
    const engine::Vector3 close = Slot(slot).transform.Find(n::kChosenClose)->Position();
    Tap({close.x, close.y});
  }
  // Reads the budget from the screen's text, so a label that was not refreshed is caught when it
  // is compared with the spawner's own number.
  int Bananas() { return std::stoi(Text(n::kBananasLeft).text()); }
  // The slots in use, by number, in the order they were taken.
  std::vector<int> UsedSlots() {
    std::vector<int> slots;
    // The slot number is what remains of the object's name once the prefix is cut off.
    for (auto& slot : Screen().used) slots.push_back(std::stoi(std::string(slot->Name()).substr(std::string(n::kChosenPrefix).size())));
    return slots;
  }
  // The budget left and the prices of what was chosen always make the whole budget.
  void ExpectBudgetKept() {
    // Adds up the prices independently of the spawner's running total. With two units at 40 chosen
    // that is 20 left + 80 spent = 100. The screen and the spawner also have to agree on how many
    // units are chosen.
    int32_t chosen = 0;
    for (const auto& stats : Spawner().chosenStats) chosen += stats->bananaCost;
    EXPECT_EQ(Spawner().bananas + chosen, 100);
    EXPECT_EQ(Bananas(), Spawner().bananas);
    EXPECT_EQ(Screen().used.size(), Spawner().chosenStats.size());
  }
};

TEST_F(Shop, EveryKindHasItsCardWithPriceNameAndBadges) {
  for (size_t i = 0; i < v::kKinds.size(); ++i) {
    const auto& kind = v::kKinds[i];
    engine::GameObject& card = *engine::GameObject::Find(n::kCardPrefix + std::to_string(i));
    EXPECT_TRUE(card.ActiveInHierarchy());
    EXPECT_EQ(card.transform.Find(n::kCardCost)->gameObject.GetComponent<engine::Text>()->text(), std::to_string(kind.cost));
    EXPECT_EQ(card.transform.Find(n::kCardName)->gameObject.GetComponent<engine::Text>()->text(), kind.name);
    // Inf and Range exclude each other, both following the kind's ranged flag, while CanSwim is
    // set independently of them.
    EXPECT_EQ(card.transform.Find("Inf")->gameObject.ActiveSelf(), !kind.ranged);
    EXPECT_EQ(card.transform.Find("Range")->gameObject.ActiveSelf(), kind.ranged);
    EXPECT_EQ(card.transform.Find("CanSwim")->gameObject.ActiveSelf(), kind.walkOnWater);
  }
  for (int i = 0; i < v::kChosenSlots; ++i)
    EXPECT_FALSE(Slot(i).ActiveSelf());
  EXPECT_EQ(Bananas(), 100);
}

TEST_F(Shop, AKindCosting40IsBoughtTwiceThenRefusedUntilARefund) {
  Buy(T::HeavyInfantry);
  Buy(T::HeavyInfantry);
  EXPECT_EQ(Bananas(), 20);
  ExpectBudgetKept();
  // Two purchases leave 100 - 80 = 20, less than the price of 40, so this one must change neither
  // the budget nor the list. The refund below raises it to 60 and the same purchase goes through.
  Buy(T::HeavyInfantry);
  EXPECT_EQ(Bananas(), 20);
  EXPECT_EQ(Spawner().chosenStats.size(), 2u);
  ExpectBudgetKept();
  Refund(0);
  EXPECT_EQ(Bananas(), 60);
  ExpectBudgetKept();
  Buy(T::HeavyInfantry);
  EXPECT_EQ(Bananas(), 20);
  ExpectBudgetKept();
  // A slot shows the kind it holds.
  WUX_ChoseUnitUI& slot = *Screen().used.back();
  // Slot 0 was freed and a unit bought again, so the last slot in use is a newly filled one, and
  // its pictures have to come from the kind it now holds.
  EXPECT_EQ(slot.CurrentStats->unitType, T::HeavyInfantry);
  EXPECT_EQ(slot.bg->sprite, slot.CurrentStats->chosenBGSprite);
  EXPECT_EQ(slot.unitSelectedImage->sprite, slot.CurrentStats->chosenSprite);
}

TEST_F(Shop, AKindCostingTheWholeBudgetLeftCanBeBought) {
  // The Tiger's price equals the full budget of 100, so a price equal to what is left must be
  // accepted. With 0 left, even the infantry at 10 is refused.
  Buy(T::Tiger);
  EXPECT_EQ(Bananas(), 0);
  Buy(T::Infantry);
  EXPECT_EQ(Bananas(), 0);
  ExpectBudgetKept();
  Refund(0);
  Buy(T::Catapult);
  Buy(T::Catapult);
  EXPECT_EQ(Bananas(), 0);
  ExpectBudgetKept();
}

TEST_F(Shop, RefundedSlotsAreReusedAfterTheUnusedOnesInTheOrderTheyWereFreed) {
  Buy(T::Infantry);
  Buy(T::RangInfantry);
  Buy(T::Rinho);
  EXPECT_EQ(UsedSlots(), (std::vector<int>{0, 1, 2}));
  Refund(1);
  Refund(0);
  EXPECT_EQ(UsedSlots(), (std::vector<int>{2}));
  EXPECT_FALSE(Slot(1).ActiveSelf());
  // Free slots form a queue. After three purchases it holds 3 and 4, and the refunds put 1 and
  // then 0 behind them, so the four purchases take 3, 4, 1 and 0.
  Buy(T::Infantry);
  Buy(T::Infantry);
  Buy(T::Infantry);
  Buy(T::Infantry);
  EXPECT_EQ(UsedSlots(), (std::vector<int>{2, 3, 4, 1, 0}));
  // Bought kinds line up in buying order among the slots.
  const auto& row = engine::GameObject::Find(n::kChosenRow)->transform.Children();
  // Taking a slot moves it to the end of the row, so slot 0, taken last, is the last child and
  // slot 1 stands just before it.
  EXPECT_EQ(row.back()->gameObject.name, n::kChosenPrefix + std::string("0"));
  EXPECT_EQ(row[row.size() - 2]->gameObject.name, n::kChosenPrefix + std::string("1"));
  // The first occurrence of a refunded kind leaves the list.
  EXPECT_EQ(Spawner().chosenStats.front()->unitType, T::Rinho);
  ExpectBudgetKept();
}

TEST_F(Shop, APurchaseWithNoFreeSlotIsRefusedBeforeTheBudgetMoves) {
  // An infantry costs 10, so five slots filled with them leave 50. The budget would allow another
  // one, and its refusal comes from the missing slot alone.
  for (int i = 0; i < v::kChosenSlots; ++i) Buy(T::Infantry);
  EXPECT_EQ(Bananas(), 100 - 10 * v::kChosenSlots);
  Buy(T::Infantry);
  Buy(T::RangInfantry);
  EXPECT_EQ(Bananas(), 100 - 10 * v::kChosenSlots);
  EXPECT_EQ(Spawner().chosenStats.size(), static_cast<size_t>(v::kChosenSlots));
  ExpectBudgetKept();
  // A freed slot takes the next purchase.
  Refund(3);
  Buy(T::RangInfantry);
  // The slot just freed was the single free one, so the purchase has to land in slot 3.
  EXPECT_EQ(UsedSlots().back(), 3);
  ExpectBudgetKept();
}

TEST_F(Shop, ARefundOfAnEmptySlotGivesNothingBack) {
  // A slot never filled (closed by code, its button being hidden) holds no kind.
  Slot(2).GetComponent<WUX_ChoseUnitUI>()->Close();
  // Closing a slot without a kind must not raise the budget above its starting 100 or take an
  // entry from the chosen list.
  EXPECT_EQ(Bananas(), 100);
  ExpectBudgetKept();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Shop, TheTimerBarShowsItsFill) {
  auto& bar = engine::RectOf(*engine::GameObject::Find(n::kShopTimer));
  EXPECT_FLOAT_EQ(bar.rect().width, Screen().maxW * v::kShopTimerFill);
  Screen().testV = 0.25f;
  // The bar takes its width from testV during a frame, so one has to run before the new fill can
  // be read.
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(bar.rect().width, Screen().maxW * 0.25f);
}

}  // namespace
