#include "host/common/all_games.h"

#include <array>

// A game joins the hosts once its library is part of the build (see CMakeLists.txt) and offers its scene and
// autoplay.
#if defined(VESSA_HAS_SWIMMER) && __has_include("games/swimmer/scene.h") && __has_include("games/swimmer/autoplay.h")
#define VESSA_WITH_SWIMMER 1
#include "games/swimmer/autoplay.h"
#include "games/swimmer/scene.h"
#endif
#if defined(VESSA_HAS_HOOP) && __has_include("games/hoop/scene.h") && __has_include("games/hoop/autoplay.h")
#define VESSA_WITH_HOOP 1
#include "games/hoop/autoplay.h"
#include "games/hoop/scene.h"
#endif

namespace host {

std::vector<GameEntry> AllGames() {
  std::vector<GameEntry> games;
#if defined(VESSA_WITH_SWIMMER)
  games.push_back(SwimmerGameEntry());
#endif
#if defined(VESSA_WITH_HOOP)
  games.push_back(HoopGameEntry());
#endif
  return games;
}

bool SendsGhostEnd(std::string_view gameId) {
  // The games whose ghost run reports its own end.
  static constexpr std::array<std::string_view, 5> kGhostEnders = {"drifty_kelp", "kelp_hoop", "kelp_jumper",
                                                                   "kelp_slicer", "kelp_soccer"};
  for (auto id : kGhostEnders)
    if (id == gameId) return true;
  return false;
}

}  // namespace host
