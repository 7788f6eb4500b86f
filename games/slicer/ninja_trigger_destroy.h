#pragma once
#include "engine/core/component.h"
#include "engine/physics3d/collider.h"

// On every thrown object: falling into the kill zone ends it, and a regular food that falls during play costs a
// life.
class NinjaTriggerDestroy : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
