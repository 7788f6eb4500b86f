#include "bench/games/match_bench.h"
#include "games/soccer/autoplay.h"
#include "games/soccer/entry.h"

namespace {

// A challenge with target 10 played by the autoplay: a dozen goals (the spots fill with defenders, the keeper
// walks from kick 10 on), then two misses end it; the match runs on to the opponent's end.
void BM_SoccerChallengeMatch(benchmark::State& state) {
  RunMatchBenchmark(state, {
    .game = SoccerGameEntry(),
    .commands = {"challenge|bench|10"},
    .configure = [](engine::Scene&) {
      if (auto* autoplay = engine::FindObjectOfType<SoccerAutoplay>()) autoplay->goalsBeforeMissing = 12;
    },
    .awaitPrefixes = {"end|", "ghostEnd"},
  });
}
BENCHMARK(BM_SoccerChallengeMatch)->Apply(WholeMatch);

}  // namespace
