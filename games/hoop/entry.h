#pragma once
#include "bridge/game_catalog.h"

// The hoop game as the build list, the content catalog and the hosts offer it.
GameEntry HoopGameEntry();
