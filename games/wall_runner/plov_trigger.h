#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

// A trigger area of the track: raises OnTriggered when a collider on one of its layers enters. Switched off, it
// reports nothing.
class Plov_Trigger : public engine::MonoBehaviour {
 public:
  int32_t interactionLayer = 0;
  engine::Event<> OnTriggered;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
