#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// The boss countdown bar.
class DINO_TimerUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> fillImage;
  // Fill amount at the start and at the end of a countdown.
  engine::Vector2 minMaxProgress{1, 0};

  // Fills from the start value to the end value over `duration` scaled seconds and then calls `callback`; killing
  // the returned tween cancels the callback.
  engine::Tween DoFill(float duration, std::function<void()> callback);
  void SetFill(float f);
  float GetFill() const;
};
