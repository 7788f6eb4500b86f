#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

// An on-screen stick. A press on its area (a graphic on its object or a child takes the pointer) and the drag that
// follows give a direction: the pointer's offset from the area's centre over the area's half size times
// handleRange, at most 1 long, and zero inside the dead zone. Releasing the pointer, or switching the stick off,
// centres it. The optional handle follows the stick inside the area.
class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
 public:
  // How far the handle travels, as a share of the area's half size; the direction reaches 1 there.
  float handleRange = 1;
  // Directions shorter than this read as zero.
  float deadZone = 0;
  // Moved to show where the stick is; drawn above the area.
  Ref<RectTransform> handle;

  Vector2 Direction() const { return input_; }
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  // The pointer holding it, or -2 when none does.
  int PointerId() const { return pointerId_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  // The stick follows the finger from its first pixel, without the drag threshold.
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Follow(const PointerEventData& e);
  void Centre();

  Vector2 input_;
  int pointerId_ = -2;
};

}  // namespace engine
