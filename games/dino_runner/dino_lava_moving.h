#pragma once
#include "engine/core/component.h"
#include "engine/math/vector3.h"

// Moves the lava after the boss lane point along the track axis, with a fixed offset and a smooth pursuit.
class DINO_LavaMoving : public engine::MonoBehaviour {
 public:
  float lerpStrength = 5;
  engine::Vector3 offcet;

  void Init();
  void DoUpdate();
  // Its own position with the boss point's z, plus the offset.
  engine::Vector3 GetTargetPoint() const;
};
