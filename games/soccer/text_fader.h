#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/text.h"

// The pop-in comment ("Goal!", "Missed!", "Stopped!"): it grows in and fades, then shrinks away.
class TextFader : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve aCurve;

  // Only in play; a new comment takes the place of the one showing.
  void RenderComment(std::string_view comment);

  void Start() override;

 private:
  engine::Routine CommentAppear(float duration);
  engine::Routine CommentDesapear(float duration, bool changeSize);

  engine::Ref<engine::Text> text_;
};
