#pragma once
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class Plov_Chunk;
class Plov_ChunkManager;
class Plov_ShieldBonus;

// The track of the wall-jump runner's scene: its chunks, written as rows of hazards, and the biomes they belong to.
namespace wall_chunks {

enum class Hazard { None, Spike, Thrower, Triple, Smasher, Dropper };
enum class Pickup { None, Gem, Shield };
// One hazard row: what stands on which wall (-1 left, +1 right), and what lies on the other wall beside it.
struct Row {
  Hazard hazard = Hazard::None;
  int wall = -1;
  Pickup pickup = Pickup::None;
};
struct Layout {
  const char* name;
  std::array<Row, 4> rows;
};

// What the layouts must keep so that every chunk plays as the game is meant to: a hazard that kills on each wall
// (so a player who stops tapping meets one within a chunk or two) and a free row below every dropper (so it never
// slides within a leap of the other wall's hazard). Empty when the layout keeps them, else why not.
const char* LayoutFault(const Layout& layout, bool start);

// The layouts the scene is built from, by biome; the start chunks'.
const std::vector<std::vector<Layout>>& BiomeLayouts();
const std::vector<Layout>& TransitionLayouts();
const std::vector<Layout>& StartLayouts();

// Builds the chunk holder with every chunk, the biomes' backgrounds, and hands them to the chunk manager; the
// shield pickups go to the list the power-up controller shows and hides.
engine::GameObject& BuildTrack(engine::Scene& scene, Plov_ChunkManager& manager,
                               std::vector<engine::Ref<Plov_ShieldBonus>>& shields);

}  // namespace wall_chunks
