#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

// How a game's autoplay plays: not at all, well, or well and using the granted power at its first chance.
enum class AutoplayMode { Off, Play, Power };

// One playable game as the build list and the content catalog offer it.
struct GameEntry {
  std::string id;         // the game id, also its content key
  std::string sceneName;  // its build-list scene name
  engine::SceneBuilder build;
  // Adds the game's autoplay to a freshly loaded scene of this game.
  std::function<void(engine::Scene&, AutoplayMode)> attachAutoplay;
};

// Installs the build list (the launcher at index 0, then the games in order) and offers every game in the content
// catalog under its id. Hosts install every game; a game's tests install just their own.
void InstallGames(engine::Runtime& rt, std::vector<GameEntry> games);
// The games of the current runtime, in build-list order.
const std::vector<GameEntry>& InstalledGames();
