#include "bench/games/match_bench.h"
#include "games/dino_runner/entry.h"

namespace {

// A whole challenge played by the autoplay from the first touch to the runner's end: settings change, bosses come,
// the time scale climbs.
void BM_DinoRunnerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = DinoRunnerGameEntry(),
    .commands = {"names|Player|Opponent", "challenge|bench|300"},
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_DinoRunnerChallengeMatch)->Apply(WholeMatch);

}  // namespace
