#pragma once
#include "bridge/game_catalog.h"

// The maze chase as the build list, the content catalog and the hosts offer it.
GameEntry MazeChaseGameEntry();
