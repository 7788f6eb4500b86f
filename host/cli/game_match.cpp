/*
 * Plays a single match by driving a ScriptRunner's session with messages and reading the outcome
 * from the event texts that come back. One allowance of frames covers both the wait for readiness
 * and the match itself, so a slow start leaves less time to play.
 */
#include "host/cli/game_match.h"

#include <charconv>
#include <cmath>

#include "bridge/game_catalog.h"

namespace host {

std::string PowersCommand(float value) {
  char number[32];
  auto end = std::to_chars(number, number + sizeof number, value).ptr;
  return "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":" + std::string(number, end) + "}]}";
}

std::string NoMatchToPlay(const std::string& gameId) {
  const GameEntry* game = FindInstalledGame(gameId);
  // An unknown id also gives an empty text, so it is not refused here.
  if (!game || game->playable) return {};
  return gameId + " is a prototype: there is no match to play";
}

bool PlayGameMatch(ScriptRunner& runner, const GameMatchOptions& options) {
  HostSession& session = runner.Session();
  // With a step of 1/60 second, the 600 seconds become 36000 frames.
  long long framesLeft = std::llround(kGameMatchSeconds / session.Runtime().Step());
  bool ready = false, ended = false, ghostEnded = false;
  // The lambda holds references to these locals, so it has to be removed before the function
  // returns.
  runner.SetEventWatcher([&](std::string_view text) {
    ready = ready || text == "gameReady";
    // The ghost may end before the player, so both are watched from the start.
    ended = ended || text.substr(0, 4) == "end|";
    ghostEnded = ghostEnded || text == "ghostEnd";
  });
  auto runWhile = [&](auto&& waiting) {
    while (waiting() && framesLeft > 0) {
      runner.RunFrames(1);
      // Counted even if the runner runs no frame, which keeps the loop finite.
      --framesLeft;
    }
  };

  // Null for an unknown id; trainingOver and wantGhost both include that check before game is
  // dereferenced.
  const GameEntry* game = FindInstalledGame(options.gameId);
  // Training sends no end text in most games: there the match is over when the game says so.
  const bool trainingOver = options.training && game;
  const bool wantGhost = !options.training && game && game->sendsGhostEnd;
  session.SetAutoplay(options.power ? AutoplayMode::Power : AutoplayMode::Play);
  session.OnMessage("launch|" + options.gameId + "|debug");
  runWhile([&] { return !ready; });
  if (ready) {
    session.OnMessage("names|Player|Opponent");
    if (options.power) session.OnMessage(PowersCommand(*options.power));
    session.OnMessage(options.training ? "training" : "challenge|local|" + options.target);
    runWhile([&] {
      if (trainingOver) return !ended && !MatchOver(*game);
      return !ended || (wantGhost && !ghostEnded);
    });
  }
  runner.SetEventWatcher(nullptr);
  return ended || (trainingOver && MatchOver(*game));
}

}  // namespace host
