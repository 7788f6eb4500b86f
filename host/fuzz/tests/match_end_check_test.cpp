#include "host/fuzz/match_end_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

bool Faults(const std::vector<std::string>& events) {
  MatchEndCheck check;
  bool fault = false;
  for (const std::string& event : events) fault = check.OnEvent(event).has_value() || fault;
  return fault;
}

TEST(MatchEndCheck, FaultsOnlyAMatchPutBackInPlayAfterItsEnd) {
  struct Case {
    std::vector<std::string> events;
    bool fault;
  };
  const Case cases[] = {
      {{"gameReady", "start", "usedPower", "end|5|1", "ghostEnd"}, false},
      {{"gameReady", "end|0|0", "start"}, true},
      {{"gameReady", "start", "end|0|0", "ghostEnd", "start", "end|1|0"}, true},
      // The swimmer's background and the dino runner's further deaths send more end texts.
      {{"gameReady", "start", "end|3|0", "end|3|0", "ghostEnd", "end|4|0"}, false},
      // A new scene is a new match.
      {{"gameReady", "end|3|0", "gameReady", "start", "end|7|0"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Faults(c.events), c.fault) << ::testing::PrintToString(c.events);
}

}  // namespace
}  // namespace host
