#include <memory>

#include "bench/games/match_bench.h"
#include "games/squad_tactics/autoplay.h"
#include "games/squad_tactics/entry.h"

namespace {

// The prototype has no match: the autoplay's scripted taps, timed. A unit is selected, walked and aimed, then the
// aiming round (aim, Cancel, another unit switched between Move and Attack, Cancel) plays 40 times.
void BM_SquadTacticsScriptedTaps(benchmark::State& state) {
  auto autoplay = std::make_shared<engine::Ref<SquadTacticsAutoplay>>();
  RunMatchBenchmark(state, {
    .game = SquadTacticsGameEntry(),
    .configure = [autoplay](engine::Scene&) {
      *autoplay = engine::FindObjectOfType<SquadTacticsAutoplay>();
      if (*autoplay) (*autoplay)->rounds = 40;
    },
    .over = [autoplay] {
      const SquadTacticsAutoplay* playing = autoplay->Get();
      return !playing || playing->Done() || playing->Failed();
    },
    .warmupSeconds = 1,
  });
}
BENCHMARK(BM_SquadTacticsScriptedTaps)->Apply(WholeMatch);

}  // namespace
