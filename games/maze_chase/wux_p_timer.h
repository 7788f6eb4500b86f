#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/maze_chase/group_fade.h"

// The rage timer: a bar that empties over the rage while the text counts the seconds left, rounded up.
class WUX_P_Timer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> fillBar;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  std::string format = "{0:N2}:{1:N2}";
  float fadeDuration = 0;
  float maxW = 0;

  void Init();
  void Show();
  void Hide();
  // The bar full now, empty after `duration` scaled seconds; then the callback.
  void SetupTimer(float duration, std::function<void()> callback);
  void SetFill(float fillAmount, float leftSeconds);

  void Update() override;

 private:
  GroupFade fade_;
  bool filling_ = false;
  float duration_ = 0;
  float elapsed_ = 0;
  int64_t startFrame_ = 0;
  std::function<void()> callback_;
};
