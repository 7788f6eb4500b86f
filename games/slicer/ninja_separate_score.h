#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/ui/rect_transform.h"

// The tug-of-war bar between the two scores: it leans toward whoever leads, and the leader's halo follows.
class NinjaSeparateScore : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> rtPlayerScore, rtGhostScore, rtMiddleRef, rtMiddleThunder, rtPlayerHalo,
      rtGhostHalo;
  float max = 1285;
  float middle = 0;
  float currentSperateScore = 0;
  // From the score difference (ghost minus player) to the bar's shift.
  engine::AnimationCurve acScore;

  void Start() override;
  void Update() override;
};
