/*
 * Writes both names to their labels, and skips a label that is not there.
 */
#include "games/ape_runner/ape_nicknames_manager.h"

void APE_NicknamesManager::SetNames(const std::string& playerName, const std::string& enemieName) {
  if (engine::Text* enemy = enemieNameText.Get()) enemy->SetText(enemieName);
  if (engine::Text* player = playerNameText.Get()) player->SetText(playerName);
}
