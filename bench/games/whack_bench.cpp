#include "bench/games/match_bench.h"
#include "games/whack/entry.h"

namespace {

// A whole challenge: the autoplay picks its character, hits every good one it can reach in time, and loses its
// lives once the pace outruns its reaction.
void BM_WhackChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = WhackGameEntry();
  script.commands = {"names|Player|Opponent", "challenge|bench|2000"};
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_WhackChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
