/*
 * Holds the labels for the two names, which are set together in one call.
 */
#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "toolkit/mono_singleton.h"

// The two display names.
class APE_NicknamesManager : public MonoSingleton<APE_NicknamesManager> {
 public:
  engine::Ref<engine::Text> enemieNameText;
  engine::Ref<engine::Text> playerNameText;

  // The player's name comes first; both are strings, so swapped arguments would still compile.
  void SetNames(const std::string& playerName, const std::string& enemieName);
};
