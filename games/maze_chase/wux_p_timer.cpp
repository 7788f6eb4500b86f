/*
 * Runs a countdown shown as a shrinking bar and a minutes and seconds text, inside a group that
 * fades in and out. Init has to come before SetupTimer, because bar widths are fractions of the
 * width it measures.
 */
#include "games/maze_chase/wux_p_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"

void WUX_P_Timer::Init() {
  if (engine::RectTransform* bar = fillBar.Get()) maxW = bar->rect().width;
}

void WUX_P_Timer::Show() {
  fade_.Kill();
  fade_.Start(canvasGroup.Get(), 1, fadeDuration, engine::Ease::InOutCubic);
}

void WUX_P_Timer::Hide() {
  fade_.Kill();
  fade_.Start(canvasGroup.Get(), 0, fadeDuration, engine::Ease::InOutCubic);
}

void WUX_P_Timer::SetupTimer(float duration, std::function<void()> callback) {
  duration_ = duration;
  elapsed_ = 0;
  callback_ = std::move(callback);
  filling_ = true;
  // Update skips the frame noted here, so time starts to count on the next one.
  startFrame_ = engine::Rt().time.FrameCount();
  SetFill(1, duration);
}

void WUX_P_Timer::SetFill(float fillAmount, float leftSeconds) {
  if (engine::RectTransform* bar = fillBar.Get()) bar->sizeDelta.x = maxW * fillAmount;
  // With 61.2 seconds left this gives 62, passed on as 1 and 2. The floor of 0 covers the last
  // step, which can overshoot the duration.
  const int32_t left = std::max(0, engine::Mathf::CeilToInt(leftSeconds));
  if (engine::Text* label = text.Get()) engine::FormatInto(label->MutableText(), format, left / 60, left % 60);
}

void WUX_P_Timer::Update() {
  fade_.Tick();
  if (!filling_ || engine::Rt().time.FrameCount() <= startFrame_) return;
  // Tested before time is added, so the empty bar is set one update before the callback runs.
  if (elapsed_ >= duration_) {
    filling_ = false;
    // Moved out before the call, so a callback that starts the timer again doesn't have its new
    // callback cleared.
    std::function<void()> done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
    return;
  }
  elapsed_ += engine::Rt().time.DeltaTime();
  const float r = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 0.0f;
  SetFill(1 - r, duration_ - elapsed_);
}
