#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider_2d.h"

// One pop-up object of a hole: what moves, its tap collider, and its up and down places (local to its parent).
struct PYX_MovementPresset {
  engine::Ref<engine::Transform> moveTarget;
  engine::Ref<engine::Collider2D> collider;
  engine::Vector3 topLocalPosition;
  engine::Vector3 bottomLocalPosition;
};
