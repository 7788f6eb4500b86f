/*
 * Runs the match clock. While the game is IN_GAME, frame time adds up to gameSpeed, and each such
 * tick updates the text, then either the colour and the hoop's movement or the end of the match.
 * NewTime moves the same clock forward after a pause and can end the match too.
 */
#include "games/hoop/hoop_timer_controller.h"

#include <charconv>

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/format/inline_text.h"
#include "engine/core/runtime.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_ui_controller.h"

// Red begins ten ticks before the end: with a maxTime of 60, at tick 50.
void HoopTimerController::Start() { timeToRed = static_cast<float>(maxTime - 10); }

void HoopTimerController::Update() {
  auto* gc = GenericGameController::Instance();
  if (!gc || gc->gameState != GameState::IN_GAME) return;
  timeFloat += engine::Rt().time.DeltaTime();
  if (timeFloat < gc->gameSpeed) return;
  // One frame gives one tick at most, however long it lasted.
  timeFloat = 0;
  ++currentTime;
  UpdateTimer();
  if (currentTime < maxTime) {
    CheckColorRed();
    CheckMoveHooper();
  } else {
    gc->gameState = GameState::GAMEOVER;
    if (auto* ui = HoopUIController::Instance()) ui->SetEnd(!gc->withIA);
  }
}

void HoopTimerController::UpdateTimer() {
  auto* ui = HoopUIController::Instance();
  if (!ui || !ui->timeText) return;
  const int32_t left = maxTime - currentTime;
  const int32_t sec = left % 60;
  // Formatted in place: the clock ticks every second of play.
  char buf[24];
  // to_chars writes no leading zero, so seconds under ten get theirs below: 125 left reads 2:05.
  char* p = std::to_chars(buf, buf + 12, left / 60).ptr;
  *p++ = ':';
  if (sec >= 0 && sec < 10) *p++ = '0';
  p = std::to_chars(p, buf + sizeof buf, sec).ptr;
  ui->timeText->SetText(std::string_view(buf, static_cast<size_t>(p - buf)));
}

void HoopTimerController::CheckColorRed() {
  auto* ui = HoopUIController::Instance();
  if (!ui || !ui->timeText) return;
  ui->timeText->color = timeToRed <= static_cast<float>(currentTime) ? redTime : whiteTime;
}

void HoopTimerController::CheckMoveHooper() {
  auto* hoop = HoopHoopController::Instance();
  auto* gc = GenericGameController::Instance();
  if (!hoop || !gc) return;
  if (hoop->mHoop != MovingHoop::MIDDLE && timeToDiagonal <= static_cast<float>(currentTime))
    hoop->mStyle = MovingStyle::DIAGONAL_LATERAL;
  // Leaving MIDDLE below keeps this phase change from running again on the next tick.
  if (hoop->mHoop == MovingHoop::MIDDLE && timeToMoving <= static_cast<float>(currentTime)) {
    engine::Debug::Log(engine::InlineText<>() << "* mHoop=" << MovingHoopName(hoop->mHoop) << " *");
    auto* ia = HoopIAController::Instance();
    if (gc->withIA && ia && ia->iaState != HoopIA::PAUSE) {
      ia->currentListCombo = ia->cComboDouble;
      // The old index belongs to the first-phase list, so it has to restart with the new one.
      ia->currentIndex = 0;
      engine::Debug::Log("* MODIFY CURRENT INDEX TO 0 *");
    } else {
      engine::Debug::Log("* N'A PAS ETE MODIFY CURRENT INDEX NOT TO 0 *");
    }
    gc->state = EnumComboStep::SPEED;
    hoop->mHoop = MovingHoop::READY_TO_MOVE;
  }
}

void HoopTimerController::CheckEnd() {
  auto* gc = GenericGameController::Instance();
  if (!gc || currentTime < maxTime) return;
  gc->gameState = GameState::GAMEOVER;
  if (auto* ui = HoopUIController::Instance()) ui->SetEnd(!gc->withIA);
}

void HoopTimerController::NewTime(int32_t timeElapseInPause) {
  auto* gc = GenericGameController::Instance();
  // A match that is over stays over: no clock move, no second end screen, no second end texts.
  if (!gc || gc->gameState == GameState::GAMEOVER) return;
  const int32_t elapsed = timeElapseInPause < 0 ? 0 : timeElapseInPause;
  timeFloat = 0;
  // Added in 64 bits so that a very long pause cannot overflow. Phase times jumped over here are
  // picked up at the next tick, since CheckMoveHooper tests for reached or passed.
  if (static_cast<int64_t>(currentTime) + elapsed < maxTime) {
    currentTime += elapsed;
  } else {
    // Held at maxTime, which lets CheckEnd pass its test and makes the clock show 0:00.
    currentTime = maxTime;
    CheckEnd();
  }
  CheckColorRed();
  UpdateTimer();
  if (gc->withIA)
    if (auto* ia = HoopIAController::Instance()) ia->RecalculateAfterPause(elapsed);
}
