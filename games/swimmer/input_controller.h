#pragma once
#include "toolkit/mono_singleton.h"

// One finger touching down is one stroke; mouse input is not read.
class InputController : public MonoSingleton<InputController> {
 public:
  void Update() override;
};
