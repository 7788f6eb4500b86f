/*
 * Turns one pointer's press and drag into a direction and a handle position. A press stores its
 * pointer id, and events from other ids are ignored until Centre frees the stick. Follow works
 * from the pointer's absolute position each time, so nothing accumulates between drags.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Joystick::OnPointerDown(PointerEventData& e) {
  // A second finger on a held stick does not take it over.
  if (pointerId_ != -2 && pointerId_ != e.pointerId) return;
  pointerId_ = e.pointerId;
  Follow(e);
}

void Joystick::OnDrag(PointerEventData& e) {
  if (e.pointerId == pointerId_) Follow(e);
}

void Joystick::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointerId_) Centre();
}

void Joystick::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Joystick::OnDisable() { Centre(); }

void Joystick::Follow(const PointerEventData& e) {
  RectTransform& area = RectOf(gameObject);
  const Canvas* canvas = gameObject.GetComponentInParent<Canvas>();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, canvas ? canvas->EventCamera() : nullptr,
                                                                local))
    return;
  const Rect r = area.rect();
  // The offset from the area's centre (the pivot need not be there).
  const Vector2 fromCentre = local - r.center();
  const Vector2 reach(r.width / 2 * handleRange, r.height / 2 * handleRange);
  // An empty area or a zero handleRange would divide by zero below; the last direction stays
  // instead.
  if (reach.x <= 0 || reach.y <= 0) return;
  Vector2 v(fromCentre.x / reach.x, fromCentre.y / reach.y);
  if (v.magnitude() > 1) v = v.normalized();
  // The handle is placed from v, not input_, so it still moves inside the dead zone while the
  // direction reads zero.
  input_ = v.magnitude() < deadZone ? Vector2() : v;
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(Vector2(v.x * reach.x, v.y * reach.y));
}

void Joystick::Centre() {
  input_ = {};
  pointerId_ = -2;
  if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({});
}

}  // namespace engine
