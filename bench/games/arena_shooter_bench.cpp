#include "bench/games/match_bench.h"
#include "games/arena_shooter/entry.h"

namespace {

// A whole challenge: the hero kites for two minutes while the waves fill the arena up to the enemy cap, then
// stands and is overrun. The power's extra layer keeps it alive through the full swarm.
void BM_ArenaShooterChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = ArenaShooterGameEntry();
  script.commands = {"powers|{\"powers\":[{\"type\":\"power_1\",\"value\":40}]}", "challenge|bench|400"};
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_ArenaShooterChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
