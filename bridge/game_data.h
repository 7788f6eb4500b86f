#pragma once
#include <memory>
#include <string>

// A game's identity as the data tables name it.
struct GameData {
  std::string gameId;
  const std::string& GameId() const { return gameId; }
};

using GameDataRef = std::shared_ptr<const GameData>;
