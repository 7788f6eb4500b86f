#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/wall_runner/autoplay.h"
#include "games/wall_runner/entry.h"

namespace {

// A challenge with target 10: the autoplay runs through two biome switches, stops tapping past 420 m and dies on
// the next hazard.
void BM_WallRunnerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = WallRunnerGameEntry(),
    .commands = {"challenge|bench|10"},
    .configure = [](engine::Scene&) {
      if (auto* autoplay = engine::FindObjectOfType<WallRunnerAutoplay>()) autoplay->stopAfterScore = 420;
    },
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_WallRunnerChallengeMatch)->Apply(WholeMatch);

}  // namespace
