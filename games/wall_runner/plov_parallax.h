#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class Plov_ParallaxObject;

// A biome's background: its picture and its moving layers, paced by the biome switch's timing value.
class Plov_Parallax : public engine::MonoBehaviour {
 public:
  static constexpr float ADD_TIME = 0.2f;
  std::vector<engine::Ref<Plov_ParallaxObject>> backgroundObjects;
  engine::Ref<engine::Transform> background;
  float minusTime = 0;
  float standartTime = 0.6f;
  float standartTimeToBack = 1;
  engine::Vector3 startPos;

  void Start() override;
  void Init();
  void StartBack();
  void StopMove();
  void BackState(bool state);
  void SetIndexLayerForBackground(int order);

 private:
  static float StepSecondSwitchState();
};
