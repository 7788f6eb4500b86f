#include "bench/games/match_bench.h"
#include "games/whack/entry.h"

namespace {

// A whole challenge: the autoplay picks its character, hits every good one it can reach in time, and loses its
// lives once the pace outruns its reaction.
void BM_WhackChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = WhackGameEntry(),
    .commands = {"names|Player|Opponent", "challenge|bench|2000"},
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_WhackChallengeMatch)->Apply(WholeMatch);

}  // namespace
