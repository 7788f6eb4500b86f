#include "bench/games/match_bench.h"
#include "games/dino_runner/entry.h"

namespace {

// A whole challenge played by the autoplay from the first touch to the runner's end: settings change, bosses come,
// the time scale climbs.
void BM_DinoRunnerChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = DinoRunnerGameEntry();
  script.commands = {"names|Player|Opponent", "challenge|bench|300"};
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_DinoRunnerChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
