#pragma once
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

class GenericGameController;
class JumpPlayerJump;

// The background that rises with the player's best height in play, easing toward the curve's place for it.
class JumpParallax : public MonoSingleton<JumpParallax> {
 public:
  float lastMaxYPlayer = 0;
  engine::Ref<JumpPlayerJump> player;
  engine::AnimationCurve animCurve;
  float speed = 0.3f;
  engine::Vector3 currentPos, targetPos;
  engine::Ref<engine::RectTransform> rect;

  void Start() override;
  void Update() override;

 private:
  CachedInstance<GenericGameController> game_;
};
