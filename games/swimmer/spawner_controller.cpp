/*
 * Creates pipes, sets their speed from the match's pace and tracks them until they are deleted.
 * Spawn picks a template, counts the pipe, has PaceAfterSpawn work out the new pace and writes the
 * interval back to the timer component, which in turn calls Spawn when that interval has run. The
 * list of live pipes serves the lookup by index and has to lose a pipe before its object is
 * destroyed.
 */
#include "games/swimmer/spawner_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/swimmer/pipe_script.h"
#include "games/swimmer/spawn_rules.h"
#include "games/swimmer/spawner_pipe.h"

namespace {
// Room for every pipe that can be on screen at once, so spawning never grows the list in play.
constexpr size_t kPipeCapacity = 256;
}  // namespace

void SpawnerController::Awake() {
  MonoSingleton<SpawnerController>::Awake();
  mCurrentPipesHolder.reserve(kPipeCapacity);
}

void SpawnerController::Spawn() {
  engine::Runtime& rt = engine::Rt();
  const PipeDifficulty kind = PipeDifficultyFromDraw(rt.random.Range(0.0f, 3.0f));
  const engine::Prefab& prefab = kind == PipeDifficulty::Hard     ? pipePrefabHard
                                 : kind == PipeDifficulty::Medium ? pipePrefabMedium
                                                                  : pipePrefabEasy;
  engine::GameObject& copy = engine::Instantiate(prefab, pipesParent.Get());
  // Counted before the pace is worked out, because the pace rules number pipes from 1 while
  // pipeIndex starts at 0.
  pipesNumber += 1;
  const int32_t n = pipesNumber;

  SpawnTuning tuning;
  tuning.defaultSpeed = defaultParallaxSpeed;
  tuning.addSpeed = addSpeed;
  tuning.targetAcceleration = targetAcceleration;
  // The 0 stands in only when there is no timer; the resulting interval is then not stored
  // anywhere.
  SpawnPace pace{step, parallaxSpeed, 0};
  if (SpawnerPipe* timer = spawnerPipe.Get()) {
    tuning.defaultInterval = timer->defaultTargetTime;
    tuning.lessTimeToSpawn = timer->lessTimeToSpawn;
    pace.interval = timer->targetTime;
  }
  pace = PaceAfterSpawn(n, tuning, pace);
  step = pace.step;
  parallaxSpeed = pace.speed;
  // Takes effect for the wait after this pipe, while the new speed already applies to this pipe.
  if (SpawnerPipe* timer = spawnerPipe.Get()) timer->targetTime = pace.interval;

  PipeScript* pipe = copy.GetComponent<PipeScript>();
  const float y = rt.random.Range(-5.0f, 5.0f);
  copy.transform.SetPosition({spawnerPosition.x, y, 10});
  // Such a copy has been counted and has moved the pace on, but it never enters the list, so no
  // lookup by its index finds it.
  if (!pipe) {
    engine::Debug::LogError("Pipe template without a PipeScript");
    return;
  }
  pipe->speed = parallaxSpeed;
  pipe->pipeIndex = n - 1;
  mCurrentPipesHolder.push_back(pipe);
}

PipeScript* SpawnerController::GetPipeFromIndex(int32_t index) {
  // Walks from the newest pipe back. The test comes before the decrement, so an empty list ends at
  // once and the unsigned index is not used after it wraps.
  for (size_t i = mCurrentPipesHolder.size(); i-- > 0;)
    if (PipeScript* p = mCurrentPipesHolder[i].Get(); p && p->pipeIndex == index) return p;
  engine::Debug::Log("CRASH PIPE NOT EXIST");
  engine::Debug::LogError("PipeResult is NULL");
  return nullptr;
}

void SpawnerController::DeleteUsedPipe(PipeScript& pipe) {
  std::erase_if(mCurrentPipesHolder, [&](const engine::Ref<PipeScript>& p) { return p.Get() == &pipe; });
  engine::Destroy(pipe.gameObject);
}

void SpawnerController::Reset() {
  // Only the elapsed time is cleared here; the timer's targetTime keeps its value.
  if (SpawnerPipe* timer = spawnerPipe.Get()) timer->currentTime = 0;
  pipesNumber = 0;
  parallaxSpeed = defaultParallaxSpeed;
  // Entries whose pipe is already gone give null and are skipped; the list is emptied after the
  // walk, not during it.
  for (auto& p : mCurrentPipesHolder)
    if (PipeScript* pipe = p.Get()) engine::Destroy(pipe->gameObject);
  mCurrentPipesHolder.clear();
}
