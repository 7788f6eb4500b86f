#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics2d/collider_2d.h"

// The 2D trigger behind every touch of the maze: it reports the colliders of its layers that enter it.
class WUX_P_Trigger : public engine::MonoBehaviour {
 public:
  engine::LayerMask layer;
  // The entering collider's transform; none when forced.
  engine::Event<engine::Transform*> OnTriggerEnter;

  void ForceActivation() { OnTriggerEnter.Invoke(nullptr); }

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (layer.Contains(other.gameObject.layer)) OnTriggerEnter.Invoke(&other.transform);
  }
};
