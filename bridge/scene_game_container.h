#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bridge/game_data.h"

// One row of the game-to-scene table: a scene name in the build list, or any other text for a game that loads
// from the content catalog under its id.
struct SceneGameData {
  GameDataRef gameData;
  std::string sceneName;
};

// The game-to-scene table (a data asset shared by the scenes that use it).
struct SceneGameContainer {
  std::vector<SceneGameData> data;

  // The scene name of the first row for the id; an id without a row throws std::out_of_range.
  const std::string& Get(const std::string& gameId) const;
};

using SceneGameContainerRef = std::shared_ptr<const SceneGameContainer>;
