/*
 * Checks the random helpers: drawing from a weighted table, shuffling a list and picking an
 * element, along with a layer-mask test and null-safe activation. Random numbers come from the
 * live Runtime, which is why even the plain list helpers need one here, and why a seed in its
 * config makes a sequence repeatable. The tests of shares make many draws and compare with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "toolkit/extensions.h"
#include "toolkit/list_extensions.h"
#include "toolkit/random_obj.h"
#include "toolkit/tests/log_capture.h"

using namespace engine;

namespace {
struct DrawCase {
  const char* name;
  std::vector<int> weights;
  // Given apart from the weights, because a draw ranges over the table's stored total and does not
  // sum the weights again.
  float storedTotal;
  std::vector<double> expectedShare;
};

std::vector<double> Draw(RandomObj<int>& table, int draws) {
  std::vector<double> share(table.randomObjects.size(), 0);
  // Each entry holds its own index as its object, so the drawn value says which share to raise;
  // at() throws if it is out of range.
  for (int i = 0; i < draws; ++i) share.at(static_cast<size_t>(table.GetRandomObject())) += 1.0 / draws;
  return share;
}
}  // namespace

class WeightedDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(WeightedDraw, SharesFollowTheWeightsAndTheStoredTotal) {
  const DrawCase& c = GetParam();
  Runtime rt(RuntimeConfig{.seed = 7});
  auto& table = GameObject::Create("table").AddComponent<RandomObj<int>>();
  for (size_t i = 0; i < c.weights.size(); ++i)
    table.randomObjects.push_back({static_cast<int>(i), c.weights[i], 0});
  // Set by hand: Validate would replace it with the sum of the weights, and the cases with a
  // differing total would be lost.
  table.totalChance = c.storedTotal;
  auto share = Draw(table, 20000);
  // For a share of 0.5 over 20000 draws the standard deviation is about 0.0035, so 0.02 leaves
  // more than five of them as margin.
  for (size_t i = 0; i < share.size(); ++i) EXPECT_NEAR(share[i], c.expectedShare[i], 0.02) << "entry " << i;
}

// For weights 1, 1, 0 and a stored total of 4, the running sums stop at 2. The upper half of the
// range lies beyond them and goes to the last entry, giving it 0.5 despite its zero weight.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeightedDraw,
    testing::Values(DrawCase{"OneOneTwo", {1, 1, 2}, 4, {0.25, 0.25, 0.5}},
                    DrawCase{"ZeroWeightNeverDrawn", {0, 3, 1}, 4, {0, 0.75, 0.25}},
                    DrawCase{"SingleZeroWeightEntry", {0}, 0, {1}},
                    // The draw never reaches past the stored total.
                    DrawCase{"StoredTotalSmallerThanSum", {1, 1, 2}, 2, {0.5, 0.5, 0}},
                    // Past every running sum the last entry wins.
                    DrawCase{"StoredTotalLargerThanSum", {1, 1, 0}, 4, {0.25, 0.25, 0.5}}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(RandomObj, ValidateStoresTotalAndShares) {
  Runtime rt;
  auto& table = GameObject::Create("table").AddComponent<RandomObj<int>>();
  table.randomObjects = {{10, 1, 0}, {20, 3, 0}};
  table.Validate();
  EXPECT_FLOAT_EQ(table.totalChance, 4);
  // The share is the weight over the total: 3 / (1 + 3) = 0.75.
  EXPECT_FLOAT_EQ(table.randomObjects[1].actualChance_ReadOnly, 0.75f);
}

TEST(RandomObj, EmptyTableLogsAnErrorAndGivesTheDefault) {
  Runtime rt;
  LogCapture log(rt);
  auto& table = GameObject::Create("table").AddComponent<RandomObj<GameObject*>>();
  EXPECT_EQ(table.GetRandomObject(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(ListExtensions, ShuffleReplaysWithTheSeedAndKeepsTheElements) {
  auto shuffled = [](uint32_t seed) {
    // A new runtime for each call restarts the random sequence, so equal seeds must give equal
    // orders.
    Runtime rt(RuntimeConfig{.seed = seed});
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 0);
    ListExtensions::Shuffle(v);
    return v;
  };
  auto a = shuffled(3);
  EXPECT_EQ(a, shuffled(3));
  EXPECT_NE(a, shuffled(4));
  auto sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted[0], 0);
  EXPECT_EQ(sorted[19], 19);
  // Twenty sorted integers that run from 0 to 19 with no equal neighbours must be exactly the
  // original values, so nothing was lost or doubled.
  EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
}

TEST(ListExtensions, ShuffleOfEmptyAndSingleLists) {
  Runtime rt;
  std::vector<int> empty, one{5};
  ListExtensions::Shuffle(empty);
  ListExtensions::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(CoreExtensions, IncludesReadsTheMaskAsSigned) {
  struct Case {
    int32_t mask;
    int layer;
    bool expected;
  };
  // The mask -1 has all 32 bits set, yet layer 31 is expected to be false: that bit is the sign,
  // so the masked value is negative when read as signed. Layer 32 lies outside the mask.
  for (Case c : {Case{1 << 3, 3, true}, Case{1 << 3, 4, false}, Case{-1, 30, true}, Case{-1, 31, false},
                 Case{0, 31, false}, Case{-1, 32, false}})
    EXPECT_EQ(Core::Extensions::Includes(c.mask, c.layer), c.expected) << c.mask << " layer " << c.layer;
}

TEST(CoreExtensions, GetRandomGivesTheDefaultForAnEmptyCollection) {
  Runtime rt;
  EXPECT_EQ(Core::Extensions::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(Core::Extensions::GetRandom(std::vector<Vector3>{}), Vector3::zero());
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 300; ++i) ++seen.at(static_cast<size_t>(Core::Extensions::GetRandom(std::vector<int>{0, 1, 2})));
  // Each value is expected about 100 times in 300 draws, with a standard deviation near 8, so 50
  // is a wide lower limit.
  for (int n : seen) EXPECT_GT(n, 50);
}

TEST(CoreExtensions, ActivationIsNullSafe) {
  Runtime rt;
  auto& obj = GameObject::Create("o");
  // Given a component, the call acts on the object that owns it.
  Core::Extensions::SetInactive(&obj.transform);
  EXPECT_FALSE(obj.ActiveSelf());
  Core::Extensions::SetActive(&obj);
  EXPECT_TRUE(obj.ActiveSelf());
  // The casts choose the overload, which a bare nullptr would leave open.
  Core::Extensions::SetActive(static_cast<GameObject*>(nullptr));
  Core::Extensions::SetInactive(static_cast<Component*>(nullptr));
}
