#pragma once
#include "bridge/game_catalog.h"

// The wall-jump runner as the build list, the content catalog and the hosts offer it.
GameEntry WallRunnerGameEntry();
