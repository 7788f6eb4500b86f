#pragma once
#include "bridge/load_screen_container.h"
#include "bridge/scene_game_container.h"

// The data tables InstallGames builds for the installed games, shared by every scene that holds them: one row per
// game in each. Empty tables before InstallGames.
SceneGameContainerRef InstalledSceneTable();
LoadScreenContainerRef InstalledLoadScreens();
