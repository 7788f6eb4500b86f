/*
 * Scans the table from the front and skips rows whose game reference is null. The returned
 * reference points into the table, so it must not outlive the row.
 */
#include "bridge/load_screen_container.h"

#include <stdexcept>

const engine::SpriteRef& LoadScreenContainer::Get(const std::string& gameId) const {
  for (const auto& row : data)
    if (row.gameData && row.gameData->gameId == gameId) return row.sprite;
  throw std::out_of_range("No load screen picture for the game '" + gameId + "'");
}
