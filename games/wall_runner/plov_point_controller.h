#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Where the player leaps to on each wall, and where it falls when it dies.
class Plov_PointController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> leftPoint;
  engine::Ref<engine::Transform> rightPoint;
  engine::Ref<engine::Transform> diePoint;

  engine::Transform* LeftPoint() const { return leftPoint.Get(); }
  engine::Transform* RightPoint() const { return rightPoint.Get(); }
  engine::Transform* DiePoint() const { return diePoint.Get(); }
};
