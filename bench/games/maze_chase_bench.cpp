#include "bench/games/match_bench.h"
#include "games/maze_chase/entry.h"

namespace {

// A whole challenge played by the autoplay until the last life is lost and the end text goes out: boards cleared
// and refilled, rages with kills, lost lives and restarts.
void BM_MazeChaseChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = MazeChaseGameEntry(),
    .commands = {"challenge|bench|500"},
    .awaitPrefixes = {"end|"},
  });
}
BENCHMARK(BM_MazeChaseChallengeMatch)->Apply(WholeMatch);

}  // namespace
