/*
 * Describes how a sprite element is to be shown, on top of the colour, rectangle and pointer
 * handling inherited from Graphic.
 */
#pragma once
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  SpriteRef sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float v);
  // The rectangle takes the sprite's pixel size.
  void SetNativeSize();

 private:
  // Changed through SetFillAmount alone, which keeps it in range; it starts full.
  float fillAmount_ = 1;
};

}  // namespace engine
