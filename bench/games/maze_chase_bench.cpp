#include "bench/games/match_bench.h"
#include "games/maze_chase/entry.h"

namespace {

// A whole challenge played by the autoplay until the last life is lost and the end text goes out: boards cleared
// and refilled, rages with kills, lost lives and restarts.
void BM_MazeChaseChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = MazeChaseGameEntry();
  script.commands = {"challenge|bench|500"};
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_MazeChaseChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
