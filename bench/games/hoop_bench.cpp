#include "bench/games/match_bench.h"
#include "games/hoop/entry.h"

namespace {

// A whole 90-second challenge with target 165 (the opponent shoots through both phases and the hoop moves),
// played by the autoplay up to the end text and the opponent's end.
void BM_HoopChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = HoopGameEntry(),
    .commands = {"challenge|bench|165"},
    .awaitPrefixes = {"end|", "ghostEnd"},
  });
}
BENCHMARK(BM_HoopChallengeMatch)->Apply(WholeMatch);

}  // namespace
