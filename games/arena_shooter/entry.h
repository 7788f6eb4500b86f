#pragma once
#include "bridge/game_catalog.h"

// The arena shooter as the build list, the content catalog and the hosts offer it.
GameEntry ArenaShooterGameEntry();
