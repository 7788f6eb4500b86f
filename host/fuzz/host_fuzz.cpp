// Arbitrary host input into a fresh runtime. The first byte picks what the rest is: script lines, one command
// text given to both entry points, or a "powers" body sent once a game is ready.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/cli/script_runner.h"
#include "host/common/all_games.h"
#include "host/common/host_session.h"

namespace {

// Enough frames to load a game and start a match, few enough to keep each input quick.
constexpr long long kFramesPerInput = 400;

void RunScriptLines(host::ScriptRunner& runner, std::string_view text) {
  std::string error;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // Bad lines and waits that run out end a real script; here the next line still runs.
    runner.RunLine(text.substr(start, end - start), error);
    start = end + 1;
  }
}

void SendPowers(host::ScriptRunner& runner, std::string_view body) {
  host::HostSession& session = runner.Session();
  const auto games = host::AllGames();
  if (!games.empty()) {
    session.OnMessage("launch|" + games.front().id + "|debug");
    runner.RunUntil("gameReady", 3);
  }
  session.OnMessage("powers|" + std::string(body));
  session.OnMessage("training");
  runner.RunFrames(30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  host::HostSession session{host::HostSettings{}};
  host::ScriptRunner runner(session, [](const std::string&) {});
  runner.SetFrameBudget(kFramesPerInput);
  switch (data[0] % 3) {
    case 0:
      RunScriptLines(runner, text);
      break;
    case 1:
      session.OnMessage(std::string(text));
      session.OnRNMessage(std::string(text));
      runner.RunFrames(3);
      break;
    default:
      SendPowers(runner, text);
      break;
  }
  return 0;
}
