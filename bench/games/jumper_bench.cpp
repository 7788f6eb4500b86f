#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/jumper/autoplay.h"
#include "games/jumper/entry.h"

namespace {

// A challenge with target 300: the autoplay climbs to a score of 1,000 (steps of every kind, moving platforms,
// enemies) and then falls out of the level; the ghost's 20-slot run ends on its own.
void BM_JumperChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = JumperGameEntry(),
    .commands = {"challenge|bench|300"},
    .configure = [](engine::Scene&) {
      if (auto* autoplay = engine::FindObjectOfType<JumperAutoplay>()) autoplay->stopAtScore = 1000;
    },
    .awaitPrefixes = {"end|", "ghostEnd"},
  });
}
BENCHMARK(BM_JumperChallengeMatch)->Apply(WholeMatch);

}  // namespace
