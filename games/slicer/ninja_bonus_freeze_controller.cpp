/*
 * Slows the process-wide clock for a count of real seconds. Start captures the normal time scale
 * and physics step, LaunchFreeze replaces them and starts the counting coroutine, and Update puts
 * them back once the count reaches maxTime. slowed_ tells OnDestroy whether there is still
 * something to restore.
 */
#include "games/slicer/ninja_bonus_freeze_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/inline_text.h"

void NinjaBonusFreezeController::Start() {
  engine::Time& clock = engine::Rt().time;
  previousTimeScale = clock.TimeScale();
  previousFixedTimeDeltaTime = clock.FixedDeltaTime();
}

void NinjaBonusFreezeController::LaunchFreeze() {
  // Stops the count of a freeze already running, which would otherwise advance currentTime
  // alongside the new one.
  FadeBonus();
  currentTime = 0;
  timer = StartCoroutine(CountBonusTimer());
  engine::Time& clock = engine::Rt().time;
  clock.SetTimeScale(0.7f);
  clock.SetFixedDeltaTime(slowMoDeltaTime);
  slowed_ = true;
}

void NinjaBonusFreezeController::FadeBonus() {
  engine::Time& clock = engine::Rt().time;
  clock.SetTimeScale(previousTimeScale);
  clock.SetFixedDeltaTime(previousFixedTimeDeltaTime);
  slowed_ = false;
  StopAllCoroutines();
}

engine::Routine NinjaBonusFreezeController::CountBonusTimer() {
  while (currentTime < maxTime) {
    engine::Debug::Log(engine::InlineText<>() << "CountBonusTimer - CurrentTime => " << currentTime);
    // Real time: at scale 0.7 a scaled second would last about 1.43 real ones.
    co_await engine::WaitForSecondsRealtime(1);
    currentTime += 1;
  }
}

void NinjaBonusFreezeController::Update() {
  if (currentTime >= maxTime) FadeBonus();
}

void NinjaBonusFreezeController::OnDestroy() {
  // The time scale and the physics step are the process's: a freeze does not outlive its scene.
  if (slowed_) {
    engine::Time& clock = engine::Rt().time;
    clock.SetTimeScale(previousTimeScale);
    clock.SetFixedDeltaTime(previousFixedTimeDeltaTime);
    slowed_ = false;
  }
  MonoSingleton<NinjaBonusFreezeController>::OnDestroy();
}
