#pragma once
#include "engine/core/component.h"

// A floor (or, with isWallLeftRight, a side wall) that takes back the balls that land on it.
class DetectGround : public engine::MonoBehaviour {
 public:
  bool isWallLeftRight = false;
  void OnTriggerEnter(engine::Collider& other) override;
};
