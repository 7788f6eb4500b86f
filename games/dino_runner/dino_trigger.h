#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics3d/collider.h"

// A trigger volume of the track that speaks only of colliders on its layers.
class DINO_Trigger : public engine::MonoBehaviour {
 public:
  engine::LayerMask interactionLayer;
  engine::Event<engine::Collider&> OnInteraction;

  void OnTriggerEnter(engine::Collider& other) override;
};
