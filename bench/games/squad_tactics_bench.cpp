#include <memory>

#include "bench/games/match_bench.h"
#include "games/squad_tactics/autoplay.h"
#include "games/squad_tactics/entry.h"

namespace {

// The prototype has no match: the autoplay's scripted taps, timed. A unit is selected, walked and aimed, then the
// aiming round (aim, Cancel, another unit switched between Move and Attack, Cancel) plays 40 times.
void BM_SquadTacticsScriptedTaps(benchmark::State& state) {
  MatchScript script;
  script.game = SquadTacticsGameEntry();
  auto autoplay = std::make_shared<engine::Ref<SquadTacticsAutoplay>>();
  script.configure = [autoplay](engine::Scene&) {
    *autoplay = engine::FindObjectOfType<SquadTacticsAutoplay>();
    if (*autoplay) (*autoplay)->rounds = 40;
  };
  script.over = [autoplay] {
    const SquadTacticsAutoplay* playing = autoplay->Get();
    return !playing || playing->Done() || playing->Failed();
  };
  script.warmupSeconds = 1;
  RunMatchBenchmark(state, script);
}
BENCHMARK(BM_SquadTacticsScriptedTaps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
