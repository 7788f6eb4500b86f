/*
 * Steers the ghost by strokes: once the pause has run out, Update swims whenever the target is
 * higher than the ghost. EnableIAPlayer releases the ghost and asks for the first pipe; later
 * GetNextPipe calls move the target on, 0.2 s after each call. The run closes in EndRun when the
 * pipe count is used up or a retarget fails.
 */
#include "games/swimmer/ia_controller.h"

#include <exception>
#include <string>

#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/swimmer/fly_action.h"
#include "games/swimmer/ghost_rules.h"
#include "games/swimmer/obstacle_detection.h"
#include "games/swimmer/pipe_script.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/ui_controller.h"

void IAController::Update() {
  if (!GenericGameController::Instance()->withIA) return;
  if (delayPassPipeBeforeAction > 0)
    delayPassPipeBeforeAction = std::max(0.0f, delayPassPipeBeforeAction - engine::Rt().time.DeltaTime());
  engine::Transform* target = mCurrentTargetTransform.Get();
  // The countdown is clamped at 0, so the exact comparison holds once the pause is over.
  if (!target || delayPassPipeBeforeAction != 0 || !IAPlayer) return;
  if (target->Position().y > IAPlayer->transform.Position().y && mIAFlyAction) mIAFlyAction->SwimAction();
}

void IAController::EnableIAPlayer() {
  IAPlayer->transform.SetPosition({kStartX, 0, 2});
  GetNextPipe();
  mIARigidbody->SetSimulated(true);
}

void IAController::GetNextPipe() { StartCoroutine(GetPipeAfterLittleTime()); }

engine::Routine IAController::GetPipeAfterLittleTime() {
  co_await engine::WaitForSeconds(0.2f);
  try {
    Retarget();
  } catch (const std::exception& e) {
    engine::Debug::LogError("GetPipeAfterLittleTime TryCatch Error " + std::string(e.what()) +
                           " index:" + std::to_string(PipeIndex) + " ");
    EndRun();
    co_return;
  }
  // With RequiredScore 11, aiming at crash pipe 10 leaves PipeIndex at 11, which is not over yet.
  // Only one more retarget, making it 12, ends the run, so the ghost gets its chance to crash
  // first.
  if (GhostRunIsOver(PipeIndex, RequiredScore)) EndRun();
}

void IAController::Retarget() {
  SpawnerController* spawner = SpawnerController::Instance();
  PipeScript* pipe = spawner->GetPipeFromIndex(PipeIndex);
  if (!pipe) throw engine::NullReference();
  mCurrentTargetTransform = pipe->MedianTargetPoint;
  if (!mCurrentTargetTransform) throw engine::NullReference();
  // This pipe's pause uses the old DelayPassPipe; the value worked out on the next line counts
  // from the following retarget.
  delayPassPipeBeforeAction = DelayPassPipe;
  DelayPassPipe = DelayPassPipeFor(spawner->pipesNumber, DelayPassPipe);
  const GhostAim aim = GhostAimFor(PipeIndex, RequiredScore);
  if (aim != GhostAim::Gap) {
    mCurrentTargetTransform = aim == GhostAim::LowerBody ? pipe->LowerTargetPoint : pipe->UpperTargetPoint;
    if (!mCurrentTargetTransform) throw engine::NullReference();
    // Detection and collider are switched on for a body target only, so gap pipes do not enable
    // them.
    iaOD->SetEnabled(true);
    iaCC2d->SetEnabled(true);
  }
  PipeIndex += 1;
}

void IAController::EndRun() {
  // The isDead check keeps the end from being reported twice.
  if (!isDead) SDKController::Instance()->GhostEndMatch();
  isDead = true;
  if (iaCC2d) iaCC2d->SetEnabled(false);
  // If the player died first, the ghost's end is what brings up the game over screen.
  if (PlayerController::Instance()->isDead) UIController::Instance()->SetGameOver();
}
