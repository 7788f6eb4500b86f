/*
 * Maps countdown progress from 0 to 1 onto the bar's fill range and back.
 */
#include "games/dino_runner/dino_timer_ui.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"

engine::Tween DINO_TimerUI::DoFill(float duration, std::function<void()> callback) {
  engine::Image* image = fillImage.Get();
  // Without a bar the delay still runs, so the callback comes after the same duration.
  if (!image) return engine::Tweens::DelayedCall(duration, std::move(callback));
  image->SetFillAmount(minMaxProgress.x);
  return engine::Tweens::FillAmount(*image, minMaxProgress.y, duration).OnComplete(std::move(callback));
}

void DINO_TimerUI::SetFill(float f) {
  // With the range (1, 0), f = 0.25 sets a fill of 0.75, and GetFill turns that back into 0.25.
  if (engine::Image* image = fillImage.Get())
    image->SetFillAmount(minMaxProgress.x + std::clamp(f, 0.0f, 1.0f) * (minMaxProgress.y - minMaxProgress.x));
}

float DINO_TimerUI::GetFill() const {
  const engine::Image* image = fillImage.Get();
  // Equal ends would make the division below divide by zero.
  if (!image || minMaxProgress.x == minMaxProgress.y) return 0;
  return std::clamp((image->fillAmount() - minMaxProgress.x) / (minMaxProgress.y - minMaxProgress.x), 0.0f, 1.0f);
}
