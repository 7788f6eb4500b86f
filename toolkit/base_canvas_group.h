#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

// A panel that fades its canvas group in and out.
class BaseCanvasGroup : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float fadeTime = 0;
  engine::Ease fadeEase = engine::Ease::OutQuad;

  void Show();
  void Hide();
  void ShowInstant();
  void HideInstant();
  // The editor step: the canvas group in the children.
  void Validate();

 private:
  void FadeTo(float alpha);
};
