#pragma once
#include "engine/core/component.h"

// A trigger over the visible area: only obstacles inside it are drawn.
class DriftyCullingPipe : public engine::MonoBehaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};
