#pragma once
#include "bridge/game_catalog.h"

// Whack-a-dog as the build list, the content catalog and the hosts offer it.
GameEntry WhackGameEntry();
