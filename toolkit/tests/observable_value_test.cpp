/*
 * Contrasts two observable values: ReactProperty announces an assignment even when the value is
 * equal, while StoredValue compares first and stays silent if nothing changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/react_property.h"
#include "toolkit/stored_value.h"

TEST(ReactProperty, AnnouncesEveryAssignmentButNotTheInitialValue) {
  ReactProperty<int> score(3);
  std::vector<int> heard;
  score.OnValueChanged.Add([&heard](int v) { heard.push_back(v); });
  score = 3;
  score.SetValue(5);
  EXPECT_EQ(heard, (std::vector<int>{3, 5}));
  EXPECT_EQ(score.Value(), 5);
}

TEST(ReactProperty, UnsubscribedListenerHearsNothing) {
  ReactProperty<std::string> name("a");
  int calls = 0;
  auto id = name.OnValueChanged.Add([&calls](const std::string&) { ++calls; });
  name.OnValueChanged.Remove(id);
  name = "b";
  EXPECT_EQ(calls, 0);
}

TEST(StoredValue, AnnouncesOnlyRealChanges) {
  StoredValue<int> value(3);
  std::vector<int> heard;
  value.OnValueChanged.Add([&heard](int v) { heard.push_back(v); });
  // Of the assignments 3, 4, 4 only the first 4 differs from the value held, so one call is
  // expected.
  value = 3;
  value = 4;
  value = 4;
  EXPECT_EQ(heard, (std::vector<int>{4}));
}

TEST(StoredValue, EmptyObjectValueEqualsOnlyEmpty) {
  int target = 0;
  // A default-made pointer value already counts as null, so the first null is no change; going to
  // &target and back makes two.
  StoredValue<int*> value;
  int calls = 0;
  value.OnValueChanged.Add([&calls](int*) { ++calls; });
  value = nullptr;
  EXPECT_EQ(calls, 0);
  value = &target;
  value = nullptr;
  EXPECT_EQ(calls, 2);
}
