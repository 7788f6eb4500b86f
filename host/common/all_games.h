#pragma once
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"

namespace host {

// Every game this build carries, in build-list order. The one list the hosts install.
std::vector<GameEntry> AllGames();

// Whether the game sends "ghostEnd" after its end text in a challenge, so a host waits for it.
bool SendsGhostEnd(std::string_view gameId);

}  // namespace host
