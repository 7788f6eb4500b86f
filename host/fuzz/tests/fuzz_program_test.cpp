#include "host/fuzz/fuzz_program.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/cli/script_line.h"

namespace host {
namespace {

const FuzzWorld kWorld{{"drifty_kelp", "kelp_hoop"}, 1080, 1920};
constexpr uint8_t kNoLaunch = 0xff;

std::string Script(std::vector<uint8_t> bytes) { return FuzzScript(DecodeFuzzProgram(bytes, kWorld)); }

// The committed seeds are written in this encoding: a change here changes what they play.
TEST(FuzzProgram, DecodesBytesIntoTheScriptTheyPlay) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string script;
  };
  const Case cases[] = {
      {{}, "launch|drifty_kelp|debug\n@until gameReady 5\n"},
      {{1}, "launch|kelp_hoop|debug\n@until gameReady 5\n"},
      {{4}, "launch|drifty_kelp|debug\n@until gameReady 5\n"},
      {{kNoLaunch}, ""},
      {{kNoLaunch, 0, 5, 0, 200}, "@frames 6\n@frames 320\n"},
      {{kNoLaunch, 3, 0xff, 4}, "launch|no_such_game|debug\n"},
      {{kNoLaunch, 3, 0xfe, 2}, "launch|\n@until gameReady 5\n"},
      {{kNoLaunch, 3, 1, 1}, "launch|kelp_hoop|prod\n@until gameReady 5\n"},
      {{kNoLaunch, 4, 0, 0}, "challenge|local|10\n"},
      {{kNoLaunch, 4, 1, 14, 0xff, 0xff}, "challenge|c1|-1\n"},
      {{kNoLaunch, 6, 1, 0, 5}, "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":1e10}]}\n"},
      {{kNoLaunch, 6, 7, 3, 'a', 'b', 'c'}, "powers|abc\n"},
      {{kNoLaunch, 7, 0, 3}, "names|Player|Ann Lee\n"},
      {{kNoLaunch, 12, 7}, "@pause\n@seconds 100\n@resume\n"},
      {{kNoLaunch, 18, 128, 128}, "@tap 542 964\n"},
      {{kNoLaunch, 22, 0, 0, 255, 255, 2}, "@swipe -54 -96 1134 2016 0.15\n"},
      {{kNoLaunch, 25, 64 + 3, 'a', '|', 'b'}, "# ios: a|b\n"},
      {{kNoLaunch, 25, 2, 'x', '\n'}, "# android: x\\x0a\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Script(c.bytes), c.script) << ::testing::PrintToString(c.bytes);
}

// An op whose line the script reader refuses would do nothing, and the fuzzer would never know.
TEST(FuzzProgram, EveryOpMakesLinesTheScriptReaderTakes) {
  // None of these bytes is '@', so the raw line op makes commands, not directives.
  for (uint8_t fill : {0x00, 0x01, 0x5a, 0x7f, 0x80, 0xc1, 0xff}) {
    for (int op = 0; op < 64; ++op) {
      std::vector<uint8_t> bytes{kNoLaunch, static_cast<uint8_t>(op)};
      bytes.resize(80, fill);
      for (const FuzzStep& step : DecodeFuzzProgram(bytes, kWorld)) {
        if (step.kind != FuzzStep::Kind::Line) continue;
        EXPECT_FALSE(ParseScriptLine(step.text).Bad()) << "op " << op << ": " << step.text;
      }
    }
  }
}

TEST(FuzzProgram, LongInputsStayBounded) {
  // Absence (12) makes three steps from two bytes: the most steps per byte.
  std::vector<uint8_t> bytes(4096, 12);
  EXPECT_EQ(DecodeFuzzProgram(bytes, kWorld).size(), kMaxFuzzSteps);
}

}  // namespace
}  // namespace host
