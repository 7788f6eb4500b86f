#pragma once
#include "bridge/game_catalog.h"

// The food-slicing game as the build list, the content catalog and the hosts offer it.
GameEntry SlicerGameEntry();
