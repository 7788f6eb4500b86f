#include "bench/games/match_bench.h"
#include "games/hoop/entry.h"

namespace {

// A whole 90-second challenge with target 165 (the opponent shoots through both phases and the hoop moves),
// played by the autoplay up to the end text and the opponent's end.
void BM_HoopChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = HoopGameEntry();
  script.commands = {"challenge|bench|165"};
  script.awaitPrefixes = {"end|", "ghostEnd"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_HoopChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
