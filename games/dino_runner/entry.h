#pragma once
#include "bridge/game_catalog.h"

// The dino runner as the build list, the content catalog and the hosts offer it.
GameEntry DinoRunnerGameEntry();
