/*
 * Drives the turn timer's bar and text and passes surrender presses on. Init must precede
 * SetTimerValue, since the full width it records is 0 until then.
 */
#include "games/squad_tactics/wux_top_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

void WUX_TopPanel::Init() {
  surenderButton->onClick.Add<&WUX_TopPanel::TrySurrender>(this);
  maxW = engine::RectOf(timerFillBar->gameObject).rect().width;
}

void WUX_TopPanel::SetTimerValue(float leftSeconds, float max) {
  // 5 seconds left of 30 fill a sixth of the bar.
  const float part = max == 0 ? 0.0f : leftSeconds / max;
  // Negative and not-a-number parts show an empty bar.
  const float fraction = part >= 0 ? std::min(part, 1.0f) : 0.0f;
  engine::RectOf(timerFillBar->gameObject)
      .SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, fraction * maxW);
  // Nearest whole second, halves to even.
  const int s = engine::Mathf::RoundToInt(leftSeconds);
  // Minutes wrap after 59: 75 seconds show "01 : 15", 3600 show "00 : 00".
  engine::FormatInto(timerText->MutableText(), "{0:D2} : {1:D2}", s / 60 % 60, s % 60);
}
