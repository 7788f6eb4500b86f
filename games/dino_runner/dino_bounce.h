#pragma once
#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "games/dino_runner/i_reusable.h"

// A track item that bobs up and down and spins while its chunk is on the track.
class DINO_Bounce : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Vector3 localUpPosition{0, 0.3f, 0};
  float moveDuraiton = 0.6f;
  engine::Ease moveCurve = engine::Ease::InOutSine;
  engine::Ease rotationCurve = engine::Ease::Linear;
  float rotationDuration = 2;
  engine::Vector3 localRotatiuonDirection{0, 1, 0};

  void Init() override {}
  void Reuse() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void Stop();
  engine::Tween moveTween;
  engine::Tween rotationTween;
};
