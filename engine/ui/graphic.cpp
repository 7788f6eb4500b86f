/*
 * Ties a drawn element to its canvas and to the event system, which knows it from OnEnable to
 * OnDisable. Enabling it again restarts the wait for a drawn frame before it can be pressed.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_lookup.h"

namespace engine {

void Graphic::Awake() { RectOf(gameObject); }

void Graphic::OnEnable() { Rt().System<EventSystem>().Register(*this); }

void Graphic::OnDisable() {
  // Neither the runtime nor its event system has to exist at this point, so both are looked up
  // without being required.
  if (!Runtime::CurrentOrNull()) return;
  if (auto* es = Rt().FindSystem<EventSystem>()) es->Unregister(*this);
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject); }

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject); }

Canvas* Graphic::canvas() const {
  // The search starts at the element's own object, so a canvas beside it counts.
  for (const Transform* t = &transform; t; t = t->Parent())
    if (Canvas* c = ui_lookup::FirstEnabled<Canvas>(t->gameObject)) return c;
  return nullptr;
}

bool Graphic::ContainsScreenPoint(float x, float y) const {
  Canvas* c = canvas();
  if (!c) return false;
  // Placement is brought up to date on every query, so UI built this frame is hit where it stands.
  Canvas& root = c->rootCanvas();
  root.RefreshLayout();
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), {x, y}, root.EventCamera());
}

}  // namespace engine
