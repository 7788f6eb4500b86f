#pragma once
#include <string_view>

#include "toolkit/pool_object.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

// A pooled floating text: rises, waits, fades and goes back to its pool (after fadeDelay + fadeTime).
class PopUpTextUI : public PoolObject {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> popUpText;
  float fadeTime = 0.5f;
  engine::Ease fadeEase = engine::Ease::OutCubic;
  float fadeDelay = 0.5f;
  engine::Vector3 moveOffset{0, 1, 0};
  float moveTime = 0.5f;
  engine::Ease moveEase = engine::Ease::OutCubic;
  engine::Vector3 initialPosition;

  void Awake() override;
  void OnObjectReuse() override;
  void ShowText(std::string_view text);
};
