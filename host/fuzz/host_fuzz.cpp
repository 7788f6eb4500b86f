// Every installed game driven by a short program decoded from the fuzz input (see fuzz_program.h): launches, the
// mode commands, powers, names, background and resume, the device's pause, focus and quit, touches and swipes,
// with frames between, in a fresh runtime per input. Besides the sanitizers it checks that a match ends once.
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

// A match ends once: between one "gameReady" and the next, at most one end text.
class EndOnceCheck {
 public:
  void OnEvent(std::string_view text) {
    if (text == "gameReady") {
      ended_ = false;
    } else if (text.starts_with("end|")) {
      if (ended_) {
        std::fprintf(stderr, "host_fuzz: a second end text \"%.*s\" in one match\n", static_cast<int>(text.size()),
                     text.data());
        std::abort();
      }
      ended_ = true;
    }
  }

 private:
  bool ended_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<host::FuzzStep> steps = host::DecodeFuzzProgram({data, size}, World());
  static const bool printScript = std::getenv("VESSA_FUZZ_SCRIPT") != nullptr;

  host::HostSession session{host::HostSettings{}};
  host::ScriptRunner runner(session, [](const std::string&) {});
  EndOnceCheck endOnce;
  runner.SetEventWatcher([&](std::string_view text) {
    if (printScript)
      std::printf("#   event %.*s (frame %lld)\n", static_cast<int>(text.size()), text.data(),
                  static_cast<long long>(session.Runtime().time.FrameCount()));
    endOnce.OnEvent(text);
  });
  runner.SetFrameBudget(kFramesPerInput);
  // Each step is printed before it runs, so that a crash shows where it happened; once the frames are spent, the
  // rest runs no frame, which a replay would not know, so it is printed as comments.
  auto print = [&runner](std::string line) {
    if (!printScript) return;
    if (runner.FrameBudget() == 0) line = "# " + line;
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
  };
  std::string error;
  for (const host::FuzzStep& step : steps) {
    print(host::FuzzScript({step}));
    switch (step.kind) {
      case host::FuzzStep::Kind::Line:
        // A bad line or a wait that runs out ends a real script; here the next step still runs.
        runner.RunLine(step.text, error);
        break;
      case host::FuzzStep::Kind::Android:
        session.OnMessage(step.text);
        break;
      case host::FuzzStep::Kind::Ios:
        session.OnRNMessage(step.text);
        break;
    }
  }
  print("@frames " + std::to_string(kTailFrames) + "\n");
  runner.RunFrames(kTailFrames);
  return 0;
}
