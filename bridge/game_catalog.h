#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"

// How a game's autoplay plays: not at all, well, or well and using the granted power at its first chance.
enum class AutoplayMode { Off, Play, Power };

// One playable game as the build list and the content catalog offer it: a game's one registration.
struct GameEntry {
  std::string id;         // the game id, also its content key
  std::string sceneName;  // its build-list scene name
  // Builds the game's own objects; the bridge's are added around it.
  engine::SceneBuilder build{};
  // Adds the game's autoplay to a freshly loaded scene of this game.
  std::function<void(engine::Scene&, AutoplayMode)> attachAutoplay{};
  // The ghost plays a run of its own and sends "ghostEnd" when it ends, in a challenge.
  bool sendsGhostEnd = false;
  // Whether the open match is over, for a host that plays one match and stops (a training match sends no end
  // text). Empty: the scene's match controller reached GAMEOVER.
  std::function<bool()> matchOver{};
  // Whether the game has a match to play. A prototype has none: it sends no match events, not even "gameReady",
  // and a host that plays one match refuses it.
  bool playable = true;
};

// Installs the build list (the launcher at index 0, then the games in order) and offers every game in the content
// catalog under its id; every game scene is built with the bridge's objects. Hosts install every game; a game's
// tests install just their own.
void InstallGames(engine::Runtime& rt, std::vector<GameEntry> games);
// The installed game with this id, or null.
const GameEntry* FindInstalledGame(std::string_view id);
// Whether the match of this game's open scene is over (see GameEntry::matchOver).
bool MatchOver(const GameEntry& game);
// The matchOver of the games whose match state stays in play after the match: the end text, sent through the
// controller's ReportEndOnce, is what closes it.
bool EndTextSent();
// The games of the current runtime, in build-list order.
const std::vector<GameEntry>& InstalledGames();
