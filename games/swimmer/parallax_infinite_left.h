#pragma once
#include "engine/core/component.h"
#include "engine/math/vector2.h"

// An endless background strip: scrolls left in every phase and jumps back by its loop width.
class ParallaxInfiniteLeft : public engine::MonoBehaviour {
 public:
  // A frame never moves the strip further than this.
  static constexpr float kMaxStep = 1;

  float speed = 1;
  float offset = 0;
  engine::Vector2 startPosition;

  void Start() override;
  void Update() override;
};
