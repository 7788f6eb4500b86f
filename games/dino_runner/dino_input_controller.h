#pragma once
#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Reads the primary mouse button's drag, as a share of the screen's width and height.
class DINO_InputController : public engine::MonoBehaviour {
 public:
  engine::Vector2 GetNormalizedDragInput();
  void DoUpdate() { GetNormalizedDragInput(); }

 private:
  engine::Vector3 previous;
  engine::Vector3 current;
  engine::Vector3 delta;
};
