#include "host/cli/host_program.h"

#include <gtest/gtest.h>

#include <sstream>

namespace host {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result RunProgram(std::vector<std::string_view> args, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = RunHostProgram(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(HostProgram, ScriptFromStandardInputRunsToItsEnd) {
  Result r = RunProgram({"-"}, "# greeting\n\nlanguage|fr\n@frames 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("log info Message(Android) => language|fr\n"), std::string::npos) << r.out;
  EXPECT_TRUE(r.err.empty());
}

TEST(HostProgram, ExitStatusTellsHowTheScriptEnded) {
  struct Case {
    std::vector<std::string_view> args;
    const char* script;
    int status;
  } cases[] = {
      {{}, "@frames 1\n", 0},
      {{}, "@until gameReady 0.2\n@frames 1\n", 1},
      {{}, "@frames 1\n@warp 9\n", 2},
      {{"--seed", "x"}, "@frames 1\n", 2},
      {{"/no/such/script.vscript"}, "", 2},
  };
  for (const auto& c : cases) {
    Result r = RunProgram(c.args, c.script);
    EXPECT_EQ(r.status, c.status) << c.script << r.err;
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.script;
  }
}

TEST(HostProgram, ABadLineStopsTheScriptThere) {
  Result r = RunProgram({}, "@frobnicate\nlanguage|fr\n@frames 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("language|fr"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace host
