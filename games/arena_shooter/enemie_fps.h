#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// A developer overlay: frames per real second and the enemies still alive.
class ENEMIE_FPS : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> fps;
  engine::Ref<engine::Text> enemieCounter;
  float time = 0;
  int frameCount = 0;

  void Update() override;
};
