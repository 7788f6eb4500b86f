/*
 * Runs the command-line program as one function over streams that the caller supplies. Options,
 * backend settings and the script path are checked before a session is built, so an error in any
 * of them ends with status 2 and no frame run. A ScriptRunner wired to the session then either
 * plays one match or takes script lines until one fails. Both paths share the same teardown, which
 * silences the session before destroying it.
 */
#include "host/cli/host_program.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "bridge/backend_settings.h"
#include "host/cli/cli_options.h"
#include "host/cli/game_match.h"
#include "host/cli/script_runner.h"
#include "host/common/host_session.h"

namespace host {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitTimedOut = 1;
constexpr int kExitBadInput = 2;

// The backend settings from the command line and the environment, refused with a message naming where they came
// from (never their value).
bool CheckBackendSettings(const CliOptions& o, std::ostream& err) {
  // Null when the variable is unset, which is accepted: the session then keeps its default token.
  const char* token = std::getenv("VESSA_ACCESS_TOKEN");
  if (token && BackendSettingsError({"", "", token})) {
    err << "vessa-host: VESSA_ACCESS_TOKEN holds a control character\n";
    return false;
  }
  if (o.backend && BackendSettingsError({*o.backend, "", ""})) {
    err << "vessa-host: --backend holds a control character\n";
    return false;
  }
  return true;
}

HostSettings SettingsFrom(const CliOptions& o) {
  HostSettings s;
  s.runtime.seed = o.seed;
  s.runtime.step = o.dt;
  s.runtime.screenWidth = o.screenWidth;
  s.runtime.screenHeight = o.screenHeight;
  s.utcTicks = o.utcTicks;
  // One option sets both base URLs, so the backend is the same whichever of them gets used.
  if (o.backend) s.debugBaseUrl = s.prodBaseUrl = *o.backend;
  if (const char* token = std::getenv("VESSA_ACCESS_TOKEN")) s.accessToken = token;
  return s;
}

int RunScript(ScriptRunner& runner, std::istream& script, std::ostream& err) {
  std::string line, error;
  // Blank lines and comments count too, so the number in a message matches the line in the script
  // file.
  for (long long number = 1; std::getline(script, line); ++number) {
    switch (runner.RunLine(line, error)) {
      case ScriptRunner::Status::Continue:
        break;
      case ScriptRunner::Status::TimedOut:
        err << "vessa-host: line " << number << ": ran out of time: " << line << "\n";
        return kExitTimedOut;
      case ScriptRunner::Status::BadLine:
        err << "vessa-host: line " << number << ": " << error << "\n";
        return kExitBadInput;
    }
  }
  return kExitDone;
}

}  // namespace

int RunHostProgram(const std::vector<std::string_view>& args, std::istream& standardInput, std::ostream& out,
                   std::ostream& err) {
  ParsedOptions parsed = ParseCliOptions(args);
  if (!parsed.error.empty()) {
    err << "vessa-host: " << parsed.error << "\n";
    return kExitBadInput;
  }
  const CliOptions& o = parsed.options;
  if (!CheckBackendSettings(o, err)) return kExitBadInput;
  std::ifstream file;
  std::istream* script = &standardInput;
  // A game takes precedence over a script, and neither a missing name nor "-" opens a file.
  if (!o.game && !o.script.empty() && o.script != "-") {
    file.open(o.script);
    if (!file) {
      err << "vessa-host: cannot read the script " << o.script << "\n";
      return kExitBadInput;
    }
    script = &file;
  }

  auto session = std::make_unique<HostSession>(SettingsFrom(o));
  // The map holds one value per key, so a repeated extra does not appear twice.
  std::map<std::string, std::string, std::less<>> extras(o.launchExtras.begin(), o.launchExtras.end());
  if (!o.launchExtras.empty()) session->SetLaunchIntent(std::make_shared<MapLaunchIntent>(std::move(extras)));
  // Each line leaves at once, so whatever ends the program loses none of them.
  ScriptRunner runner(*session, [&out](const std::string& line) { out << line << '\n' << std::flush; });
  // Set before the first line runs; a script can still change it with @autoplay.
  if (o.autoplay) session->SetAutoplay(AutoplayMode::Play);

  int status = kExitDone;
  if (o.game) {
    GameMatchOptions match{*o.game, o.target, o.training, o.power};
    // Asked before the match starts, so a refused game sends no launch message and spends no
    // frames.
    if (const std::string why = NoMatchToPlay(*o.game); !why.empty()) {
      err << "vessa-host: " << why << "\n";
      status = kExitBadInput;
    } else if (!PlayGameMatch(runner, match)) {
      err << "vessa-host: the match did not end within " << kGameMatchSeconds << " seconds\n";
      status = kExitTimedOut;
    }
  } else {
    status = RunScript(runner, *script, err);
  }
  // Whatever is still in flight ends silently with the runtime.
  session->SetEventSink([](std::string_view) {});
  session->SetLogSink([](engine::LogLevel, std::string_view) {});
  session->SetRequestObserver(nullptr);
  // The session goes while the runner and the streams still exist, because it was declared before
  // the runner and would otherwise outlive it.
  session.reset();
  out.flush();
  return status;
}

}  // namespace host
