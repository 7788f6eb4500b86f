/*
 * Plays the opponent's planned shots and makes up for those it missed during an absence. In live
 * play Update waits a random time, READY looks up the shot at currentIndex, and Shoot throws it
 * and moves the index on; WAITING_LAUNCHED then lasts until other code changes iaState. After an
 * absence, RecalculateAfterPause settles the ball in flight and then books planned shots silently.
 * Both paths share the index and the ball's streak, so live play carries on where the catch-up
 * stops.
 */
#include "games/hoop/hoop_ia_controller.h"

#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/format/inline_text.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/hoop/ball.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_timer_controller.h"
#include "games/hoop/hoop_ui_controller.h"

HoopIAController::HoopIAController() {
  logLine = [](std::string_view text) { engine::Debug::Log(text); };
}

void HoopIAController::GenerateFromRequireScore() {
  auto* gc = GenericGameController::Instance();
  const float speed = gc ? gc->gameSpeed : 1.0f;
  // Without this draw tTargetWaiting would still be 0 on a new controller, and the first
  // WAITING_TO_PLAY would end in its first frame.
  tTargetWaiting = engine::Rt().random.Range(minWaiting, maxWaiting) * speed;
  PlanFromRequiredScore();
}

void HoopIAController::Update() {
  auto* gc = GenericGameController::Instance();
  if (!gc || !gc->withIA || gc->gameState != GameState::IN_GAME) return;
  switch (iaState) {
    case HoopIA::WAITING_LAUNCHED:
    case HoopIA::PAUSE:
      break;
    case HoopIA::WAITING_TO_PLAY:
      tWaiting += engine::Rt().time.DeltaTime();
      if (tTargetWaiting <= tWaiting) {
        tWaiting = 0;
        tTargetWaiting = engine::Rt().random.Range(minWaiting, maxWaiting) * gc->gameSpeed;
        previousIaState = HoopIA::WAITING_TO_PLAY;
        iaState = HoopIA::READY;
      }
      break;
    case HoopIA::READY:
      previousIaState = HoopIA::READY;
      // Past the end of the plan hasToResetBetweenPart decides: when set, further turns become
      // deliberate misses; when not, the opponent stays in READY and throws nothing until the list
      // or the index changes.
      if (currentIndex >= 0 && currentIndex < static_cast<int32_t>(currentListCombo.size())) {
        iaState = currentListCombo[static_cast<size_t>(currentIndex)] == ClassCombo::FAIL ? HoopIA::LAUNCH_FAIL
                                                                                           : HoopIA::LAUNCH;
      } else if (hasToResetBetweenPart) {
        iaState = HoopIA::LAUNCH_FAIL;
      }
      break;
    case HoopIA::LAUNCH:
      Shoot(true);
      break;
    case HoopIA::LAUNCH_FAIL:
      Shoot(false);
      break;
  }
}

void HoopIAController::Shoot(bool basket) {
  auto* gc = GenericGameController::Instance();
  if (gc && gc->state == EnumComboStep::SPEED) ++shotDuringP2;
  else ++shotDuringP1;
  engine::Debug::Log(engine::InlineText<>() << (basket ? "* LAUNCH " : "* LAUNCH_FAIL ") << currentIndex << " *");
  previousIaState = basket ? HoopIA::LAUNCH : HoopIA::LAUNCH_FAIL;
  bool thrown = false;
  if (IABall) thrown = basket ? IABall->Launch() : IABall->LaunchFail();
  // A throw the aim could not solve leaves the ball waiting; the next planned shot comes after the usual wait.
  iaState = thrown ? HoopIA::WAITING_LAUNCHED : HoopIA::WAITING_TO_PLAY;
  // The index moves on even when the throw failed, so that shot is spent and not tried again. It
  // also means a ball in flight belongs to currentIndex - 1.
  currentIndex += 1;
}

void HoopIAController::Book(const std::vector<ClassCombo>& list, int32_t k) {
  if (!IABall || !IABall->cScript) return;
  ComboScript& combo = *IABall->cScript;
  if (k < 0 || k >= static_cast<int32_t>(list.size()) || list[static_cast<size_t>(k)] == ClassCombo::FAIL) {
    combo.GetScoreByCSerie(true);
    return;
  }
  HoopScoreController::Instance()->AddGhostScore(combo.SetComboAndGetScore());
}

void HoopIAController::RecalculateAfterPause(int32_t elapsed) {
  auto* timer = HoopTimerController::Instance();
  if (!timer) return;
  // currentTime must already include the absence, so t0 is the match time at which it began: 50
  // now after 20 away gives 30.
  const int32_t t0 = timer->currentTime - elapsed;
  // The ball in flight comes first because its shot precedes the ones booked below, and the streak
  // has to grow in that order.
  ActionCheckBallIsLaunch();
  // The start of the absence picks the branch, not its end, so an absence that crosses
  // timeToMoving goes to the first one, which can change lists midway.
  if (timer->timeToMoving > static_cast<float>(t0)) ActionDuringHoopNotMoving(t0, elapsed);
  else ActionDuringHoopMoving(elapsed);
  iaState = HoopIA::WAITING_TO_PLAY;
}

void HoopIAController::ActionCheckBallIsLaunch() {
  if (!IABall) return;
  Ball& ball = *IABall;
  // A planned basket still on its way, or one between its two triggers, is paid as if it had gone
  // in. A planned miss is only put back, with no score.
  const bool inAir = previousIaState == HoopIA::LAUNCH && !ball.bTargetReady && !ball.firstTrigger && !ball.secondTrigger;
  const bool caught = ball.firstTrigger && !ball.secondTrigger;
  if (inAir || caught) {
    const int32_t k = currentIndex - 1;
    if (k >= 0 && k < static_cast<int32_t>(currentListCombo.size()) && ball.cScript) {
      HoopScoreController::Instance()->AddGhostScore(ball.cScript->SetComboAndGetScore());
      ball.ResetToInitialState(true);
    }
  } else if (previousIaState == HoopIA::LAUNCH_FAIL) {
    ball.ResetToInitialState(true);
  }
}

void HoopIAController::ActionDuringHoopNotMoving(int32_t t0, int32_t elapsed) {
  auto* timer = HoopTimerController::Instance();
  const float timeToMoving = timer ? timer->timeToMoving : 30.0f;
  // One shot for each maxTimeShoot, rounded down: if that is 4, an absence of 21 gives 5 shots.
  // The remainder makes an absence of 95 count as 5.
  const int32_t count = engine::Mathf::TruncToInt(static_cast<float>(elapsed % 90) / maxTimeShoot);
  const int32_t ci = currentIndex;
  if (count <= 0) {
    currentIndex = ci + 1;
    if (auto* ui = HoopUIController::Instance()) ui->UpdateScore();
    return;
  }
  bool switched = false;
  for (int32_t i = 0; i < count; ++i) {
    Book(currentListCombo, ci + i);
    currentIndex = ci + i;
    const float t = static_cast<float>(t0) + static_cast<float>(i + 1) * maxTimeShoot;
    // t is the match time after this shot. With t0 20, maxTimeShoot 4, timeToMoving 30 and 5
    // shots, the times run 24, 28, 32, so the third shot triggers the switch and the other 2 come
    // from cComboDouble, leaving currentIndex at 2.
    if (t >= timeToMoving) {
      currentListCombo = cComboDouble;
      if (auto* gc = GenericGameController::Instance()) gc->state = EnumComboStep::SPEED;
      // The hoop starts moving along with the change of list and phase, since no live frame ran at
      // the moment it was due.
      if (auto* hoop = HoopHoopController::Instance()) hoop->mHoop = MovingHoop::READY_TO_MOVE;
      currentIndex = 0;
      const int32_t m = count - (i + 1);
      for (int32_t k = 0; k < m; ++k) Book(currentListCombo, k);
      currentIndex = m > 0 ? m : 1;
      switched = true;
      break;
    }
  }
  if (!switched) currentIndex = ci + count;
  if (auto* ui = HoopUIController::Instance()) ui->UpdateScore();
}

void HoopIAController::ActionDuringHoopMoving(int32_t elapsed) {
  // One shot for every 2 units of time away, so 21 gives 10. The current list is kept throughout,
  // as the absence began after timeToMoving.
  const int32_t n = (elapsed % 90) / 2;
  const int32_t ci = currentIndex;
  if (n <= 0) {
    currentIndex = ci + 1;
  } else {
    for (int32_t k = 0; k < n; ++k) Book(currentListCombo, ci + k);
    currentIndex = ci + n;
  }
  if (auto* ui = HoopUIController::Instance()) ui->UpdateScore();
}
