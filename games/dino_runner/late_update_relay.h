#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

// A scene's hook on the frame's late update, for parts the game's own steps do not drive (the camera follow).
class LateUpdateRelay : public engine::MonoBehaviour {
 public:
  engine::Event<> OnLateUpdate;
  void LateUpdate() override { OnLateUpdate.Invoke(); }
};
