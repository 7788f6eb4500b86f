/*
 * Keeps the fill amount in range and fits the rectangle to the sprite, changing nothing without
 * one.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

void Image::SetNativeSize() {
  if (!sprite) return;
  rectTransform().sizeDelta = {sprite->rect.width, sprite->rect.height};
}

}  // namespace engine
