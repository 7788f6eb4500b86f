#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bridge/game_data.h"
#include "engine/render/sprite.h"

struct LoadScreenData {
  GameDataRef gameData;
  engine::SpriteRef sprite;
};

// The load-screen picture of each game that loads from the content catalog.
struct LoadScreenContainer {
  std::vector<LoadScreenData> data;

  // The picture of the first row for the id; an id without a row throws std::out_of_range.
  const engine::SpriteRef& Get(const std::string& gameId) const;
};

using LoadScreenContainerRef = std::shared_ptr<const LoadScreenContainer>;
