/*
 * Checks single rules of the slicer on a launched scene without playing a match. The tests write
 * the controllers' fields to set up a situation, call the method concerned and read the fields or
 * texts it leaves behind. Rules that depend on chance are tested in two ways: limits are checked
 * on every draw, while shares are taken over hundreds or thousands of draws and compared within a
 * tolerance. Since drawing a wave also moves the spawner's counters, the tests set or read those
 * before each draw.
 */
#include <cmath>
#include <string>
#include <vector>

#include "games/slicer/ninja_combo_controller.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_ref_popup.h"
#include "games/slicer/ninja_ui_controller.h"
#include "slicer_match.h"

namespace {

class SlicerRules : public SlicerMatch {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(SlicerRules, LifeIconsShowTheLivesLost) {
  struct Row {
    int life;
    const char* icons;  // 1: LifeOn (a life lost), 0: LifeOff
  } rows[] = {{3, "000"}, {2, "100"}, {1, "110"}, {0, "111"}, {-1, "000"}};
  auto* ui = NinjaUIController::Instance();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.life);
    // The icons follow exact values: -1 shows no lost life, the same as 3.
    Game()->life = r.life;
    ui->UpdateLife();
    std::string shown;
    for (auto* icon : {&ui->Life1, &ui->Life2, &ui->Life3}) shown += (*icon)->sprite == ui->LifeOn ? '1' : '0';
    EXPECT_EQ(shown, r.icons);
  }
}

TEST_F(SlicerRules, ComboClosesAfterItsWindowDoubledFromThreeFoods) {
  // With foods worth 2, two make 4 and stay plain, while three make 6 and are doubled to 12. The
  // popup appears from the same count as the doubling.
  struct Row {
    int foods;
    int points;  // what the closed combo adds
    bool popup;
  } rows[] = {{1, 2, false}, {2, 4, false}, {3, 12, true}, {5, 20, true}};
  Game()->gameState = GameState::IN_GAME;
  auto* combo = NinjaComboController::Instance();
  auto* popup = NinjaPopupController::Instance()->combo.Get();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.foods);
    // Hides the popup of the row before, so that SHOWING below can come only from this row.
    popup->CancelPopup();
    const int before = Scores()->score;
    // Each food worth 2, cut 0.2 s apart: all within one window.
    for (int i = 0; i < r.foods; ++i) {
      combo->SlicedFruit(2);
      // Each cut restarts the window: five foods keep the combo open for a full second, yet it
      // closes within 0.4 s of the last cut.
      rt.RunSeconds(0.2);
      EXPECT_EQ(Scores()->score, before) << "the combo is still open";
    }
    rt.RunSeconds(0.2);
    EXPECT_EQ(combo->nComboStep, NinjaComboStep::NOT);
    EXPECT_EQ(Scores()->score - before, r.points);
    EXPECT_EQ(popup->popupType == PopupType::SHOWING, r.popup);
    if (r.popup) {
      EXPECT_EQ(popup->tPrimary->text(), std::to_string(r.foods) + " foods");
      EXPECT_EQ(popup->tSecondary->text(), "+" + std::to_string(r.points));
    }
  }
}

TEST_F(SlicerRules, ABombCancelsTheOpenCombo) {
  Game()->gameState = GameState::IN_GAME;
  auto* combo = NinjaComboController::Instance();
  // Left to close, these four foods would pay 2 * 12 = 24. The second of waiting shows that the
  // cancelled combo does not pay late.
  for (int i = 0; i < 4; ++i) combo->SlicedFruit(3);
  combo->BombCancel();
  rt.RunSeconds(1);
  EXPECT_EQ(Scores()->score, 0);
  EXPECT_TRUE(Logged("* BombCancel CANCEL *"));
}

int CountOf(const std::vector<engine::Prefab>& wave, const engine::Prefab& kind) {
  return static_cast<int>(std::count(wave.begin(), wave.end(), kind));
}

// Many waves drawn at one wave index with the bomb chance's rise given: the share of waves with a bomb, and how
// the rise moves on.
TEST_F(SlicerRules, BombChanceRisesWithEachWaveWithoutOneAndResetsOnABomb) {
  // The share is a base chance plus the rise: 20% at the indexes 5 to 10 used here and 10% at 11
  // and 15, so index 15 with a rise of 60 gives 70%. At index 8 a rise of 85 passes 100% and
  // always gives a bomb, while index 4 has none whatever the rise.
  struct Row {
    int index;
    float rise;
    double share;  // of waves with at least one bomb
  } rows[] = {{4, 50, 0}, {5, 0, 0.20}, {10, 0, 0.20}, {11, 0, 0.10}, {8, 40, 0.60}, {15, 60, 0.70}, {8, 85, 1}};
  auto* spawner = Spawner();
  constexpr int kDraws = 4000;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    int withBomb = 0, withTwo = 0;
    for (int i = 0; i < kDraws; ++i) {
      // Set again for every draw, because GenerateSpawn changes the rise. A nextPower of 1000
      // keeps buff items out, so that everything that is not a bomb counts as food.
      spawner->indexSpawn = r.index;
      spawner->addPercentBomb = r.rise;
      spawner->nextPower = 1000;
      spawner->GenerateSpawn(true);
      const int bombs = CountOf(spawner->nextSpawnBis, spawner->NerfPrefab);
      const int foods = static_cast<int>(spawner->nextSpawnBis.size()) - bombs;
      ASSERT_TRUE(foods == 2 || foods == 3);
      ASSERT_LE(bombs, 2);
      if (bombs > 0) {
        ++withBomb;
        withTwo += bombs == 2 ? 1 : 0;
        EXPECT_EQ(spawner->addPercentBomb, 0);
      } else if (r.index >= 5) {
        EXPECT_EQ(spawner->addPercentBomb, r.rise + 5);
      }
    }
    // Over 4000 draws the standard deviation of a share is at most about 0.008, so 0.03 leaves
    // room for chance.
    EXPECT_NEAR(static_cast<double>(withBomb) / kDraws, r.share, 0.03);
    // Also keeps the row without bombs from dividing by zero. Even the 10% rows have about 400
    // waves to judge by.
    if (withBomb > 200) {
      EXPECT_NEAR(static_cast<double>(withTwo) / withBomb, 0.2, 0.05);
    }
  }
}

TEST_F(SlicerRules, BuffItemsComeFromTheirWaveOnEveryFourToSevenWaves) {
  auto* spawner = Spawner();
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    rt.random.InitState(seed);
    // Start draws nextPower again, so it has to follow the seeding.
    spawner->Start();
    ASSERT_GE(spawner->nextPower, 8);
    ASSERT_LE(spawner->nextPower, 10);
    int last = -1;
    for (int index = 0; index < 40; ++index) {
      spawner->indexSpawn = index;
      // Read before the draw, because placing a buff moves nextPower on to a later wave.
      const int due = spawner->nextPower;
      spawner->GenerateSpawn(true);
      const int buffs = CountOf(spawner->nextSpawnBis, spawner->BuffFirePrefab) +
                        CountOf(spawner->nextSpawnBis, spawner->BuffFreezePrefab);
      EXPECT_EQ(buffs, index >= due ? 1 : 0) << index;
      if (buffs) {
        if (last >= 0) {
          // After a buff at index 8, for example, the next one must come at 12 to 15.
          EXPECT_GE(index - last, 4);
          EXPECT_LE(index - last, 7);
        }
        last = index;
      }
    }
  }
}

TEST_F(SlicerRules, GroupsFormOnlyWhenMoreThanFourTemplatesRemain) {
  auto* spawner = Spawner();
  struct Row {
    int index;
    int groupSize;
  } rows[] = {{3, 3}, {7, 4}, {9, 4}, {12, 5}};
  for (const Row& r : rows) {
    spawner->indexSpawn = r.index;
    for (int size = 1; size <= 6; ++size) {
      SCOPED_TRACE(std::to_string(r.index) + "/" + std::to_string(size));
      const std::vector<engine::Prefab> wave(static_cast<size_t>(size), spawner->shrimp);
      int grouped = 0;
      for (int i = 0; i < 500; ++i) {
        NinjaSpawnController::GroupList groups;
        spawner->CreateRoundSpawnning(wave, groups);
        int next = 0;
        for (const auto& g : groups) {
          // Each group must begin where the one before ended, so with the final sum equal to size
          // no item is skipped or used twice.
          ASSERT_EQ(g.first, next) << "groups keep the wave's order";
          if (g.count > 1) {
            // With at most six items and groups of at least three, fewer than five are left after
            // a group, so this counts waves with a group as well as groups.
            ++grouped;
            EXPECT_GT(size - g.first, 4) << "a group starts only with more than four left";
            EXPECT_EQ(g.count, std::min(r.groupSize, size - g.first));
          }
          next += g.count;
        }
        ASSERT_EQ(next, size);
      }
      if (size <= 4) {
        EXPECT_EQ(grouped, 0);
      } else {
        // r in [0.1, 1] falls at or below 0.3 two times in nine, at each of the size - 4 places a group can start.
        EXPECT_NEAR(grouped / 500.0, 1 - std::pow(7.0 / 9.0, size - 4), 0.06);
      }
    }
  }
}

}  // namespace
