#pragma once
#include "engine/core/component.h"

// On a corner target: a scene event (the end of its burst) may hide the targets through it.
class TargetScript : public engine::MonoBehaviour {
 public:
  void HideTargets();
};
