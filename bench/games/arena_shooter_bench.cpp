#include "bench/games/match_bench.h"
#include "games/arena_shooter/entry.h"

namespace {

// A whole challenge: the hero kites for two minutes while the waves fill the arena up to the enemy cap, then
// stands and is overrun. The power's extra layer keeps it alive through the full swarm.
void BM_ArenaShooterChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = ArenaShooterGameEntry(),
    .commands = {"powers|{\"powers\":[{\"type\":\"power_1\",\"value\":40}]}", "challenge|bench|400"},
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_ArenaShooterChallengeMatch)->Apply(WholeMatch);

}  // namespace
