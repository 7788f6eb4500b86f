#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/autoplay.h"
#include "games/ape_runner/entry.h"

namespace {

// A challenge with target 10: the autoplay runs 800 units (past the time-scale ceiling) and then lets the next
// hazard end the run.
void BM_ApeRunnerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = ApeRunnerGameEntry(),
    .commands = {"challenge|bench|10"},
    .configure = [](engine::Scene&) {
      if (auto* autoplay = engine::FindObjectOfType<ApeRunnerAutoplay>()) autoplay->stopAfterDistance = 800;
    },
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_ApeRunnerChallengeMatch)->Apply(WholeMatch);

}  // namespace
