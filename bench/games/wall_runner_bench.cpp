#include "bench/games/match_bench.h"
#include "engine/core/runtime.h"
#include "games/wall_runner/autoplay.h"
#include "games/wall_runner/entry.h"

namespace {

// A challenge with target 10: the autoplay runs through two biome switches, stops tapping past 420 m and dies on
// the next hazard.
void BM_WallRunnerChallengeMatch(benchmark::State& state) {
  MatchScript script;
  script.game = WallRunnerGameEntry();
  script.commands = {"challenge|bench|10"};
  script.configure = [](engine::Scene&) {
    if (auto* autoplay = engine::FindObjectOfType<WallRunnerAutoplay>()) autoplay->stopAfterScore = 420;
  };
  script.awaitPrefixes = {"end|"};
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_WallRunnerChallengeMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
