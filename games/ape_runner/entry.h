#pragma once
#include "bridge/game_catalog.h"

// The ape runner as the build list, the content catalog and the hosts offer it.
GameEntry ApeRunnerGameEntry();
