#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

struct Power;

// The golden ball: once granted, a tap on the power button during play makes the next basket pay the power's value
// on top of its points, for maxTryShoot throws.
class HoopPower : public engine::MonoBehaviour {
 public:
  int32_t count = 1;
  float value = 3;
  float currentValue = 0;
  bool inPower = false;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::MaterialRef mtl;
  int32_t tryShoot = 0;
  int32_t maxTryShoot = 1;

  void SetPower(const Power& power);
  // The power button's action.
  void ClickPower();
  bool ActivatePower();
  void ChangeGoldColorBall();
  void ResetGameMaterial();
  void ChangeMaterialColorBall(engine::Color ball, engine::Color line, float smoothness);
  void AddValue();
  void NextBall() { currentValue += 1; }

  void Start() override;
};
