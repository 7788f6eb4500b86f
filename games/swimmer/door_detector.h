#pragma once
#include "engine/core/component.h"

// The ghost's gap sensor: passing a pipe's median point retargets the ghost, once per pipe.
class DoorDetector : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
