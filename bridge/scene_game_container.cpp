/*
 * Searches the rows in order and passes over those without game data. The returned reference
 * points into the table and must not outlive it.
 */
#include "bridge/scene_game_container.h"

#include <stdexcept>

const std::string& SceneGameContainer::Get(const std::string& gameId) const {
  for (const auto& row : data)
    if (row.gameData && row.gameData->gameId == gameId) return row.sceneName;
  throw std::out_of_range("No scene entry for the game '" + gameId + "'");
}
