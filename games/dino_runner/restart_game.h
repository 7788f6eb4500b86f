#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

// The restart button, shown when the level ends; it loads the build-list scene at sceneIndex.
class RestartGame : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Button> restartButton;
  int32_t sceneIndex = 0;

  void Restart();
  void ShowRestart();

  void Awake() override;
  void Start() override;
};
