#include "host/fuzz/match_end_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// Each item is an event or, when it starts with "> ", the action of a command the bridge handles.
bool Faults(const std::vector<std::string>& items) {
  MatchEndCheck check;
  bool fault = false;
  for (const std::string& item : items) {
    if (item.starts_with("> "))
      check.OnHandled(item.substr(2));
    else
      fault = check.OnEvent(item).has_value() || fault;
  }
  return fault;
}

TEST(MatchEndCheck, FaultsOnlyAMatchThatGoesOnAfterItsEnd) {
  struct Case {
    std::vector<std::string> items;
    bool fault;
  };
  const Case cases[] = {
      {{"gameReady", "> challenge", "start", "usedPower", "end|5|1", "ghostEnd"}, false},
      // The hoop's long absence before play: ended, then played on and ended again.
      {{"gameReady", "end|0|0", "ghostEnd", "end|1|0"}, true},
      {{"gameReady", "end|0|0", "start"}, true},
      {{"gameReady", "end|2|0", "end|2|0"}, true},
      // The swimmer repeats its end text on each "appInBackground".
      {{"gameReady", "> appInBackground", "end|0|0", "> appInBackground", "end|0|0"}, false},
      {{"gameReady", "end|3|0", "> appInBackground", "end|3|0", "end|3|0"}, true},
      {{"gameReady", "end|3|0", "> appInBackground", "end|4|0"}, true},
      {{"gameReady", "end|3|0", "> appInBackground", "> appOnResume", "end|3|0"}, true},
      {{"gameReady", "end|3|0", "> appInBackground", "ghostEnd", "end|3|0"}, true},
      // A new scene is a new match.
      {{"gameReady", "end|3|0", "gameReady", "start", "end|7|0"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Faults(c.items), c.fault) << ::testing::PrintToString(c.items);
}

}  // namespace
}  // namespace host
