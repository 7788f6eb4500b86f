#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/render/skinned_mesh_renderer.h"

// The lava surface's looping swell: one blend shape driven by a curve over the loop.
class DINO_LavaAnimationEffect : public engine::MonoBehaviour {
 public:
  float duration = 2;
  engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
  int blendShapeIndex = 0;
  // Weight over the loop, 0 to 1.
  engine::AnimationCurve effectCurve;
  bool useIndependentTimeScale = false;
  float time = 0;

  void DoUpdate();
};
