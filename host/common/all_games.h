#pragma once
#include <vector>

#include "bridge/game_catalog.h"

namespace host {

// Every game this build carries, in build-list order: the one list the hosts install (written by the build from
// VESSA_GAMES).
std::vector<GameEntry> AllGames();

}  // namespace host
