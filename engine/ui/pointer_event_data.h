#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition;
  int sortKey = 0;
  // Larger is drawn later (on top) within a canvas order.
  int depth = 0;
};

// One pointer's state as UI handlers see it. Touches use their finger id, the mouse's left button -1.
struct PointerEventData {
  int pointerId = -1;
  // The left button (or a finger) is 0.
  int button = 0;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  float clickTime = 0;
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The element under the pointer, the one that took the press, and the one being dragged.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace engine
