#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_options.h"

// One moving layer of a biome's background: its body travels a path of points at a speed, optionally growing in
// and shrinking out on the way.
class Plov_ParallaxObject : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> body;
  // The first point is the start. Points are the body's siblings, so their local positions are the body's.
  std::vector<engine::Ref<engine::Transform>> path;
  // Units per second along the path.
  float duration = 0;
  engine::PathType pathType = engine::PathType::Linear;
  bool isScale = false;
  float multDura = 1.5f;
  // A biome's background picture that moves back out.
  bool isBack = false;
  engine::Tween tweenPath;
  engine::Tween tweenScale;

  void Init(float value);
  void Move();
  void StopMove();

 private:
  void ShrinkOut();
};
