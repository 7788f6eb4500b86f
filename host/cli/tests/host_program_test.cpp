/*
 * Runs the whole program in memory, with string streams for input and output, and checks exit
 * status, output and messages together. The cases cover normal scripts, early stops, refused
 * games, flushing and refused backend settings. Real sessions run underneath, so the expected log
 * and event lines come from the session and not from a stub.
 */
#include "host/cli/host_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "host/common/all_games.h"

namespace host {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Each call builds its own streams and session, so nothing written by one run appears in the next.
Result RunProgram(std::vector<std::string_view> args, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = RunHostProgram(args, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(HostProgram, ScriptFromStandardInputRunsToItsEnd) {
  // The comment and the blank line are there to show that they are skipped without ending the
  // script.
  Result r = RunProgram({"-"}, "# greeting\n\nlanguage|fr\n@frames 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("log info Message(Android) => language|fr\n"), std::string::npos) << r.out;
  EXPECT_TRUE(r.err.empty());
}

// Status 1 comes from a wait of 0.2 seconds, 12 frames at the default step, with no game launched
// to send gameReady. The status 2 cases cover a bad line, a bad option and an unreadable file.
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
    // Messages go to err exactly when the status is not 0.
    EXPECT_EQ(r.err.empty(), c.status == 0) << c.script;
  }
}

TEST(HostProgram, ABadLineStopsTheScriptThere) {
  Result r = RunProgram({}, "@frobnicate\nlanguage|fr\n@frames 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 1"), std::string::npos) << r.err;
  // The command after the bad line must leave no trace, which shows that reading stopped there.
  EXPECT_EQ(r.out.find("language|fr"), std::string::npos) << r.out;
}

TEST(HostProgram, FramesAfterQuitAreNotRunAndTheProgramSaysSoOnce) {
  // Several frame lines and a second launch follow @quit, so a warning repeated for each of them
  // would show up.
  Result r = RunProgram({}, "launch|drifty_kelp\n@seconds 1\n@quit\n@frames 1\n@seconds 2\nlaunch|kelp_hoop\n@frames 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("event gameReady\n"), std::string::npos) << r.out;
  const std::string line = "log warning The application has quit: no further frames run\n";
  const size_t at = r.out.find(line);
  ASSERT_NE(at, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(line, at + 1), std::string::npos) << "said once";
  // Comparing the rest of the output with this one line proves that the later launch wrote
  // nothing.
  EXPECT_EQ(r.out.substr(at), line) << "nothing runs after it";
}

TEST(HostProgram, AGameWithNoMatchIsRefusedWithoutPlaying) {
  std::string prototype;
  for (const GameEntry& game : AllGames())
    if (!game.playable) prototype = game.id;
  // The test needs a game without a match, and the installed set may not have one.
  if (prototype.empty()) GTEST_SKIP() << "every installed game has a match";
  // Training and power take other paths through a match, so the refusal is checked with each as
  // well as with neither.
  for (auto extra : {std::vector<std::string_view>{}, {"--training"}, {"--power", "2"}}) {
    std::vector<std::string_view> args{"--game", prototype};
    args.insert(args.end(), extra.begin(), extra.end());
    Result r = RunProgram(args, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "vessa-host: " + prototype + " is a prototype: there is no match to play\n");
    // Empty output shows that the launch message was never sent.
    EXPECT_EQ(r.out, "");
  }
}

// Records how much had been written at each flush.
class FlushRecorder : public std::stringbuf {
 public:
  // Sizes are kept in a set because flushing twice at the same length adds nothing.
  std::set<size_t> flushedAt;

 protected:
  // Flushing an ostream calls sync on its buffer, which makes this the place to see each flush.
  int sync() override {
    flushedAt.insert(str().size());
    return 0;
  }
};

TEST(HostProgram, EachOutputLineIsFlushedAsItIsWritten) {
  FlushRecorder buffer;
  std::ostream out(&buffer);
  std::istringstream in("language|fr\n@frames 2\nlanguage|de\n@frames 1\n");
  std::ostringstream err;
  ASSERT_EQ(RunHostProgram({}, in, out, err), 0) << err.str();
  const std::string text = buffer.str();
  // Without this check, a run that wrote nothing would pass the loop below.
  ASSERT_FALSE(text.empty());
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
    EXPECT_TRUE(buffer.flushedAt.count(end + 1)) << "not flushed after: " << text.substr(0, end);
}

TEST(HostProgram, ATokenOrBackendWithControlCharactersIsRefusedBeforeAnythingRuns) {
  ::setenv("VESSA_ACCESS_TOKEN", "abc\r\nX-Injected: yes", 1);
  // The backend is valid here, so the refusal can only come from the token.
  Result r = RunProgram({"--backend", "http://127.0.0.1:9"}, "language|fr\n@frames 1\n");
  ::unsetenv("VESSA_ACCESS_TOKEN");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vessa-host: VESSA_ACCESS_TOKEN holds a control character\n");
  EXPECT_TRUE(r.out.empty()) << r.out;

  // The variable has been unset by now, so the check gets as far as --backend. The expected
  // messages name the source and leave out the value.
  r = RunProgram({"--backend", "http://127.0.0.1:9/\r\nX-Injected: yes"}, "language|fr\n@frames 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "vessa-host: --backend holds a control character\n");
  EXPECT_TRUE(r.out.empty()) << r.out;
}

}  // namespace
}  // namespace host
