#pragma once
#include "bridge/game_catalog.h"

// The squad tactics prototype as the build list, the content catalog and the hosts offer it.
GameEntry SquadTacticsGameEntry();
