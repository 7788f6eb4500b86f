#pragma once
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Canvas;
class RectTransform;

// A drawn UI element under a canvas. With raycastTarget it takes pointer events inside its rectangle (whatever its
// alpha). It adds a RectTransform to its object when the object has none.
class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Colour alpha times the canvas groups' alphas.
  float EffectiveAlpha() const;

  RectTransform& rectTransform() const;
  // The nearest enabled canvas over it, or null.
  Canvas* canvas() const;
  // The pointer's screen point falls inside the rectangle as the canvas maps it.
  bool ContainsScreenPoint(float x, float y) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
