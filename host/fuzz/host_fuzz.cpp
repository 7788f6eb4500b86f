// Every installed game driven by a short program decoded from the fuzz input (see fuzz_program.h): launches, the
// mode commands, powers, names, background and resume, the device's pause, focus and quit, touches and swipes,
// with frames between, in a fresh runtime per input. Besides the sanitizers it checks that no match starts again
// after its end text (match_end_check.h).
//
// VESSA_FUZZ_SCRIPT=1 host_fuzz INPUT prints the script an input plays, for vessa-host, with the events it sent
// as comments.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/cli/script_runner.h"
#include "host/common/all_games.h"
#include "host/common/host_session.h"
#include "host/fuzz/fuzz_program.h"
#include "host/fuzz/match_end_check.h"

namespace {

// Ten seconds of play: enough to start a match and score in it, few enough that an input takes milliseconds.
// Time away (@pause, @seconds, @resume) costs no frames, so the fuzzer still reaches a match's end.
constexpr long long kFramesPerInput = 600;
// Commands sent last are handled at the start of the next frame.
constexpr long long kTailFrames = 2;

const host::FuzzWorld& World() {
  static const host::FuzzWorld world = [] {
    host::FuzzWorld w;
    for (const GameEntry& game : host::AllGames()) w.gameIds.push_back(game.id);
    const engine::RuntimeConfig config;
    w.screenWidth = static_cast<float>(config.screenWidth);
    w.screenHeight = static_cast<float>(config.screenHeight);
    return w;
  }();
  return world;
}

// False where a script would stop: a bad line, or a wait that ran out.
bool RunStep(host::HostSession& session, host::ScriptRunner& runner, const host::FuzzStep& step) {
  switch (step.kind) {
    case host::FuzzStep::Kind::Line: {
      std::string error;
      return runner.RunLine(step.text, error) == host::ScriptRunner::Status::Continue;
    }
    case host::FuzzStep::Kind::Android:
      session.OnMessage(step.text);
      return true;
    case host::FuzzStep::Kind::Ios:
      session.OnRNMessage(step.text);
      return true;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<host::FuzzStep> steps = host::DecodeFuzzProgram({data, size}, World());
  static const bool printScript = std::getenv("VESSA_FUZZ_SCRIPT") != nullptr;
  // At once, so that a crash shows the step it happened in.
  auto print = [](const std::string& text) {
    if (!printScript) return;
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
  };

  host::HostSession session{host::HostSettings{}};
  host::ScriptRunner runner(session, [](const std::string&) {});
  host::MatchEndCheck endCheck;
  runner.SetEventWatcher([&](std::string_view text) {
    if (printScript) {
      const std::string frame = std::to_string(session.Runtime().time.FrameCount());
      print("#   event " + std::string(text) + " (frame " + frame + ")\n");
    }
    if (auto fault = endCheck.OnEvent(text)) {
      std::fprintf(stderr, "host_fuzz: %s\n", fault->c_str());
      std::abort();
    }
  });
  runner.SetFrameBudget(kFramesPerInput);
  // An input ends where vessa-host would end its script, so that the printed script replays it; and where its
  // frames run out.
  for (const host::FuzzStep& step : steps) {
    print(host::FuzzScript({step}));
    if (!RunStep(session, runner, step)) {
      print("# the script stops here\n");
      return 0;
    }
    if (runner.FrameBudget() == 0) {
      print("# the input's frames end here\n");
      return 0;
    }
  }
  print("@frames " + std::to_string(kTailFrames) + "\n");
  runner.RunFrames(kTailFrames);
  return 0;
}
